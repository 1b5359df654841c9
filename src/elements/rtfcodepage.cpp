/*
 * Maps RTF character sets and code page numbers to Qt decoder names and decodes escaped bytes with
 * them; for writing, it builds a reverse table from characters to windows-1251 bytes once.
 */
#include "elements/rtfcodepage.h"

#include <QHash>
#include <QStringDecoder>

namespace RtfCodePage {

int FromCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252; // ANSI
    case 77:
        return 10000; // Mac Roman
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 134:
        return 936; // GB2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Russian
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Eastern Europe
    case 255:
        return 437; // OEM
    default:
        // 0 makes the reader fall back to the document's \ansicpg code page.
        return 0;
    }
}

static QByteArray CodecName(int codePage)
{
    switch (codePage) {
    case 437:
        return "IBM437";
    case 874:
        return "windows-874";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    default:
        // Other numbers become a "windows-N" name, e.g. 1251 gives "windows-1251"; a name the
        // decoder does not know ends in Decode's Latin-1 fallback.
        return "windows-" + QByteArray::number(codePage);
    }
}

QString Decode(const QByteArray &bytes, int codePage)
{
    if (bytes.isEmpty())
        return {};
    // A missing or non-positive code page is read as 1252.
    if (codePage <= 0)
        codePage = 1252;
    QStringDecoder decoder(CodecName(codePage).constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

int Cp1251Byte(QChar c)
{
    if (c.unicode() < 0x80)
        return c.unicode();
    // Built once on first use by decoding each byte 0x80 to 0xFF on its own, with the decoder
    // state reset between bytes; bytes that give no single character are left out, and any
    // character not reached this way gives -1.
    static const QHash<char16_t, int> table = [] {
        QHash<char16_t, int> t;
        QStringDecoder decoder("windows-1251");
        for (int b = 0x80; b < 0x100; ++b) {
            const QString s = decoder.decode(QByteArray(1, char(b)));
            decoder.resetState();
            if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter)
                t.insert(s.at(0).unicode(), b);
        }
        return t;
    }();
    return table.value(c.unicode(), -1);
}

} // namespace RtfCodePage
