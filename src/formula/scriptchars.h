#pragma once

#include <QChar>
#include <QString>

// Character classes shared by the script interpreter and the formula section
// reader. The language was written for the Windows-1251 code page: its
// "letters 192 to 255" are the Cyrillic block А..я, without Ё/ё.
namespace ScriptChars {

// Codes 0 to 13: the control characters the scanner passes over.
inline bool IsControl(QChar c)
{
    return c.unicode() <= 13;
}

// What the classic Trim removes: every code up to and including the blank.
inline bool IsTrimmable(QChar c)
{
    return c.unicode() <= 32;
}

// Control character or blank.
inline bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 13 || c.unicode() == 32;
}

inline bool IsLatinLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Windows-1251 codes 192..255 (А..я).
inline bool IsCyrillicLetter(QChar c)
{
    return c.unicode() >= 0x0410 && c.unicode() <= 0x044F;
}

// First character of a procedure name.
inline bool IsNameStart(QChar c)
{
    return IsLatinLetter(c) || c == u'_' || IsCyrillicLetter(c);
}

inline bool IsNameChar(QChar c)
{
    return IsNameStart(c) || (c.unicode() >= '0' && c.unicode() <= '9');
}

// Upper case for keyword comparison, Latin and Cyrillic alike.
inline QChar Upper(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return QChar(char16_t(u - 32));
    if (u < 128)
        return c;
    return c.toUpper();
}

// Trims codes up to the blank at both ends.
QString Trim(const QString &text);

// Splits a text into lines at CR LF, LF or a lone CR.
QStringList SplitLines(const QString &text);

} // namespace ScriptChars
