#pragma once

#include <QChar>
#include <QString>

// Small text helpers of the formula language.
namespace FormulaText {

// Codes 0 to 32: what the classic Trim removes.
inline bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Blanks and control characters (codes 0 to 32) off both ends / one end.
QString TrimBlanks(const QString &text);
QString TrimLeftBlanks(const QString &text);
QString TrimRightBlanks(const QString &text);

inline bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
inline bool IsLatinLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
// The letters А..я, codes 192 to 255 of the windows-1251 code page.
inline bool IsCp1251Letter(QChar c)
{
    return c.unicode() >= 0x0410 && c.unicode() <= 0x044F;
}
// First character of a name: Latin letter, "_" or А..я.
inline bool IsNameStart(QChar c)
{
    return IsLatinLetter(c) || c == u'_' || IsCp1251Letter(c);
}

// The character of a windows-1251 code (0 to 255); the one unassigned code
// keeps its value so that every code round-trips.
QChar CharFromCp1251(int code);
// The windows-1251 code of a character; '?' (63) when the code page lacks it.
int Cp1251Code(QChar c);

// Upper-cases Latin letters only (names of functions and words).
QString LatinUpper(const QString &text);

// A plain FNV-1a hash of the UTF-16 units. Names are hashed on every lookup;
// this is several times cheaper than the seeded string hash.
struct NameHash
{
    size_t operator()(const QString &text) const noexcept
    {
        quint64 h = 1469598103934665603ull;
        for (const QChar c : text) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        return size_t(h);
    }
};

} // namespace FormulaText
