#pragma once

#include <QByteArray>
#include <QString>

// Code pages of RTF text: Windows font character sets and \ansicpg numbers
// mapped to decoders, and the windows-1251 table the writer escapes with.
namespace RtfCodePage {

constexpr int kCyrillic = 1251;
constexpr int kCyrillicCharset = 204;

// Code page of a font character set (\fcharsetN); 0 when the set has none of
// its own (DEFAULT_CHARSET, unknown sets) and the document's code page applies.
int FromCharset(int charset);

// Decodes bytes of a code page; unknown code pages fall back to Latin-1 so
// that no byte is lost.
QString Decode(const QByteArray &bytes, int codePage);

// The windows-1251 byte for a character, or -1 when the code page lacks it.
int Cp1251Byte(QChar c);

} // namespace RtfCodePage
