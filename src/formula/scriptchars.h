#pragma once

#include "formula/textutil.h"

#include <QChar>
#include <QString>
#include <QStringView>

// Character classes of the script interpreter and the formula section reader,
// beside the letters, blanks and trimming it shares with the evaluator
// (FormulaText). The language was written for the Windows-1251 code page: its
// "letters 192 to 255" are the Cyrillic block А..я, without Ё/ё.
namespace ScriptChars {

// The character at a 1-based position, or a null one outside the text.
inline QChar At(QStringView text, int pos)
{
    return pos >= 1 && pos <= text.size() ? text.at(pos - 1) : QChar();
}

// Codes 0 to 13: the control characters the scanner passes over.
inline bool IsControl(QChar c)
{
    return c.unicode() <= 13;
}

// Control character or blank.
inline bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 13 || c.unicode() == 32;
}

// A character of a procedure name after its first.
inline bool IsNameChar(QChar c)
{
    return FormulaText::IsNameStart(c) || FormulaText::IsAsciiDigit(c);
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

// Splits a text into lines at CR LF, LF or a lone CR.
QStringList SplitLines(const QString &text);

} // namespace ScriptChars
