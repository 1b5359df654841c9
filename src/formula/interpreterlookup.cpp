// The pre-pass that finds procedure definitions, and the search for the
// ending word of a condition.
#include "formula/interpreter.h"

#include "formula/scriptchars.h"
#include "formula/scriptkeywords.h"
#include "formula/scriptskipper.h"

using ScriptChars::IsBlankOrControl;
using ScriptChars::IsControl;
using ScriptChars::Upper;

// Resets both procedure maps and the error state, then steps a TScriptSkipper through the text so
// that nothing inside quotes or comments is read. A closing brace below depth zero returns false
// at once. Other faults are recorded and the scan goes on, so the last recorded one is kept, and
// the result is false if any fault was recorded.
bool TInterpreter::FindProcedures()
{
    m_procedureTable.clear();
    m_procedures.clear();
    m_hasError = false;
    m_errorText.clear();
    m_errorPos = 0;
    m_length = int(m_script.size());

    TScriptSkipper skipper(Text());
    int depth = 0;
    static const QString Keyword = QStringLiteral("ПРОЦЕДУРА ");
    for (int p = 1; p <= m_length; ++p) {
        if (skipper.Step(p) != TScriptSkipper::TStep::Code)
            continue;
        const QChar c = At(p);
        if (c == u'{') {
            ++depth;
            continue;
        }
        if (c == u'}') {
            if (--depth < 0) {
                m_hasError = true;
                m_errorText = QStringLiteral("Неверный синтаксис: количество угловых скобок, от %1").arg(p);
                m_errorPos = p;
                return false;
            }
            continue;
        }
        // The keyword carries its trailing space, so it only matches when a space follows it.
        if (Upper(c) != u'П' || !ScriptKeywords::Matches(Text(), p, Keyword, ScriptKeywords::TDelim::None))
            continue;

        int start = p + int(Keyword.size());
        while (start <= m_length && IsBlankOrControl(At(start)))
            ++start;
        if (!FormulaText::IsNameStart(At(start))) {
            m_hasError = true;
            m_errorText = QStringLiteral("Неверный первый символ в имени процедуры (%1) с %2")
                              .arg(start <= m_length ? QString(At(start)) : QString())
                              .arg(start);
            m_errorPos = start;
            continue;
        }
        int end = start;
        while (end <= m_length && ScriptChars::IsNameChar(At(end)))
            ++end;
        const QString name = FormulaText::LatinUpper(Mid(start, end - start));
        int brace = end;
        while (brace <= m_length && IsBlankOrControl(At(brace)))
            ++brace;
        if (At(brace) != u'{') {
            m_hasError = true;
            m_errorText = QStringLiteral("Неверное определение процедуры с %1").arg(m_length);
            m_errorPos = m_length;
        }
        // The recorded position is the one before the "{". For "ПРОЦЕДУРА A {" at position 1, the
        // name ends at 12, the brace is at 13, and 12 is recorded.
        const int position = brace - 1;
        // The table keeps every definition in order as NAME=position; the map keeps only the first
        // position under each upper-case name.
        m_procedureTable.append(name + u'=' + QString::number(position));
        const QString key = name.toUpper();
        if (!m_procedures.contains(key))
            m_procedures.insert(key, position);
    }
    if (depth > 0) {
        m_hasError = true;
        m_errorText = QStringLiteral("Неверный синтаксис: количество угловых скобок, от %1").arg(m_length);
        m_errorPos = m_length;
    }
    return !m_hasError;
}

// Looks from start for the word that closes a condition, tracking double and single quotes so that
// their contents never match. For "IF a THEN {" with start 4, THEN is found at 6, condition
// becomes "a" and next becomes 10. Every failure goes through SetError.
bool TInterpreter::FindKeyword(const QString &word, int start, QString &condition, int &next)
{
    const QString upper = word.toUpper();
    const int size = int(upper.size());
    m_length = int(m_script.size());
    bool inDouble = false;
    bool inSingle = false;
    // The last candidate leaves one character after the word, which is room for the "{" it needs.
    for (int n = start; n <= m_length - size; ++n) {
        const QChar c = At(n);
        if (IsControl(c))
            continue;
        if (c == u'"' && !inSingle) {
            inDouble = !inDouble;
            continue;
        }
        if (c == u'\'' && !inDouble) {
            inSingle = !inSingle;
            continue;
        }
        if (inDouble || inSingle)
            continue;
        // A ";" or brace outside quotes before the word means the statement has no closing word.
        if (c == u';' || c == u'{' || c == u'}') {
            SetError(QStringLiteral("Синтаксическая ошибка с %1").arg(n), n);
            return false;
        }
        if (!ScriptKeywords::Matches(Text(), n, upper, ScriptKeywords::TDelim::None))
            continue;
        const QChar after = At(n + size);
        const QChar before = At(n - 1);
        // The word must stand apart: "ATHEN" is refused, while "(x)THEN{" is accepted.
        const bool endsWord = n + size > m_length || IsBlankOrControl(after) || after == u'{';
        const bool startsWord = IsBlankOrControl(before) || before == u')' || before == u';';
        if (!endsWord || !startsWord)
            continue;
        int brace = n + size;
        while (brace <= m_length && IsBlankOrControl(At(brace)))
            ++brace;
        // Only blanks and control characters may separate the word from its "{".
        if (At(brace) != u'{') {
            SetError(QStringLiteral("Некорректный синтаксис:%1 не хватает \"{\" с %2").arg(upper).arg(brace),
                brace);
            return false;
        }
        condition = FormulaText::TrimBlanks(Mid(start, n - start));
        next = n + size;
        return true;
    }
    SetError(QStringLiteral("Некорректный синтаксис: не хватает \"%1\" ключевого слова с %2")
                 .arg(upper)
                 .arg(start),
        start);
    return false;
}
