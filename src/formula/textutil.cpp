/*
 * Trims blanks (codes 0 to 32) from the ends of strings and upper-cases Latin letters only. It
 * also maps between windows-1251 codes and characters through a table built once, on first use.
 * When nothing is cut, the trim functions hand back the input string itself.
 */
#include "formula/textutil.h"

#include <QHash>
#include <QStringDecoder>

namespace FormulaText {

QString TrimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlank(text.at(start)))
        ++start;
    while (end > start && IsBlank(text.at(end - 1)))
        --end;
    return (start == 0 && end == text.size()) ? text : text.mid(start, end - start);
}

QString TrimLeftBlanks(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && IsBlank(text.at(start)))
        ++start;
    return start == 0 ? text : text.mid(start);
}

QString TrimRightBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text.at(end - 1)))
        --end;
    return end == text.size() ? text : text.left(end);
}

namespace {
    // Holds both directions of the code page: characters by code, and codes by character.
    struct CodePage
    {
        QChar chars[256];
        QHash<char16_t, int> codes;

        CodePage()
        {
            // All 256 byte values are decoded at once, so position i of the result is the
            // character of code i.
            QByteArray bytes(256, '\0');
            for (int i = 0; i < 256; ++i)
                bytes[i] = char(i);
            QStringDecoder decoder("windows-1251");
            const QString decoded = decoder.isValid() ? decoder.decode(bytes) : QString();
            for (int i = 0; i < 256; ++i) {
                QChar c = (decoded.size() == 256) ? decoded.at(i) : QChar(i);
                // A code the page does not assign keeps its own value as its character, which is
                // why every code round-trips.
                if (c == QChar::ReplacementCharacter)
                    c = QChar(i);
                // Without the code page (never on our platforms) the Cyrillic
                // block still lands where windows-1251 puts it.
                if (decoded.size() != 256 && i >= 192)
                    c = QChar(0x0410 + (i - 192));
                chars[i] = c;
                codes.insert(c.unicode(), i);
            }
        }
    };

    const CodePage &codePage()
    {
        static const CodePage page;
        return page;
    }
} // namespace

QChar CharFromCp1251(int code)
{
    // Only the low byte counts, so code 256 gives the character of code 0.
    return codePage().chars[code & 0xFF];
}

int Cp1251Code(QChar c)
{
    // Characters missing from the table give 63, the code of '?'.
    return codePage().codes.value(c.unicode(), '?');
}

QString LatinUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    }
    return result;
}

} // namespace FormulaText
