#pragma once

#include <QByteArrayView>
#include <QString>

// The windows-1251 code page, without depending on the platform's codecs.
namespace Cp1251 {

QString Decode(QByteArrayView bytes);
// The byte of a code point, or -1 when the code page has none.
int ByteOf(char32_t codePoint);

} // namespace Cp1251
