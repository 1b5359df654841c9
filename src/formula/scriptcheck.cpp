/*
 * Checks a script without running it. Run repeats the interpreter's pre-pass for brace balance and
 * procedure names, then Scan steps a TScriptSkipper through the text and hands braces, definitions
 * and keywords to their handlers. The text from m_statementStart to the next boundary is the
 * pending statement: a brace, keyword or definition evaluates it through RunPending, while an
 * opening comment drops it. Handlers move m_pos and m_statementStart past what they read. Fail
 * records a problem and goes on; Stop also ends the scan.
 */
#include "formula/scriptcheck.h"

#include "formula/calcul.h"
#include "formula/interpreter.h"
#include "formula/scriptchars.h"
#include "formula/scriptkeywords.h"
#include "formula/scriptskipper.h"

#include <exception>

using ScriptChars::IsBlankOrControl;
using ScriptChars::Upper;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString ProcedureWord = QStringLiteral("ПРОЦЕДУРА ");

} // namespace

// At, Mid and Text see only the first m_length characters, capped at 0x3fffffff.
TScriptCheck::TScriptCheck(const QString &script, TCalcul &calculator)
    : m_script(script)
    , m_length(int(qMin<qsizetype>(script.size(), 0x3fffffff)))
    , m_calculator(calculator)
{
}

QString TScriptCheck::Mid(int from, int count) const
{
    if (count <= 0 || from < 1 || from > m_length)
        return QString();
    return m_script.mid(from - 1, count);
}

void TScriptCheck::Fail(int position, const QString &message)
{
    m_problems.append(TScriptProblem { position, message });
}

// m_stopped ends Scan's loop and keeps Run from reporting the leftover statement.
void TScriptCheck::Stop(int position, const QString &message)
{
    Fail(position, message);
    m_stopped = true;
}

QList<TScriptProblem> TScriptCheck::Run()
{
    m_problems.clear();
    // The pre-pass of a real run: braces and procedure definitions.
    TInterpreter interpreter;
    interpreter.SetScript(m_script);
    if (!interpreter.FindProcedures()) {
        Fail(interpreter.ErrorPos(), interpreter.ErrorText());
        return m_problems;
    }
    // Table entries read NAME=position; DoCall looks names up in the upper-case list kept here.
    for (const QString &entry : interpreter.ProcedureTable())
        m_procedures.append(entry.section(u'=', 0, 0).toUpper());
    Scan();
    // Statement text still pending at the end of a live script is reported as never run instead of
    // being evaluated.
    if (!m_stopped && Live())
        RunPending(m_length + 1, true);
    return m_problems;
}

// Handlers that read further than one character move m_pos themselves, so the skipper is only ever
// stepped forward.
void TScriptCheck::Scan()
{
    TScriptSkipper skipper(Text());
    while (!m_stopped && m_pos <= m_length) {
        const int p = m_pos;
        const TScriptSkipper::TStep step = skipper.Step(p);
        // The run forgets what was pending when a comment ends.
        if (step == TScriptSkipper::TStep::CommentOpens && Live())
            DropPending(p);
        if (step == TScriptSkipper::TStep::CommentCloses)
            m_statementStart = p + 1;
        if (step != TScriptSkipper::TStep::Code) {
            ++m_pos;
            continue;
        }
        const QChar c = At(p);
        if (c == u'{') {
            OpenBrace();
            ++m_pos;
            continue;
        }
        if (c == u'}') {
            CloseBrace(p);
            continue;
        }
        if (Upper(c) == u'П' && TryProcedure(p))
            continue;
        if (!Live()) {
            // Text after КОНЕЦ. outside procedures never runs: said once
            // for each stretch of it.
            if (!m_deadTextReported && !IsBlankOrControl(c) && c != u';') {
                Fail(p, QStringLiteral("Текст после КОНЕЦ. не выполняется: это не определение процедуры"));
                m_deadTextReported = true;
            }
            m_statementStart = p + 1;
            ++m_pos;
            continue;
        }
        // A character that starts no keyword joins the pending statement simply by being passed
        // over.
        if (!TryKeyword(p))
            ++m_pos;
    }
}

// The block takes the kind set by the keyword before this brace. Resetting to Plain makes any
// later bare "{" a Plain block.
void TScriptCheck::OpenBrace()
{
    ++m_depth;
    m_blocks.append(Block { m_nextBlock, m_depth });
    m_nextBlock = BlockKind::Plain;
}

// The statement before "}" is evaluated inside its block, and a "}" below depth zero stops the
// check. When the depth falls back to m_procedureDepth the procedure ends, so Live() again depends
// on m_afterEnd.
void TScriptCheck::CloseBrace(int pos)
{
    if (Live())
        RunPending(pos);
    m_statementStart = pos + 1;
    m_pos = pos + 1;
    --m_depth;
    if (m_depth < 0) {
        Stop(pos, QStringLiteral("Некорректный синтаксис ?} с %1").arg(pos));
        return;
    }
    m_lastClosed = m_blocks.isEmpty() ? BlockKind::Plain : m_blocks.takeLast().kind;
    m_lastCloseAt = pos;
    if (m_procedureDepth >= 0 && m_depth == m_procedureDepth)
        m_procedureDepth = -1;
}

// A procedure definition: its body is checked where it stands.
bool TScriptCheck::TryProcedure(int pos)
{
    // Inside the procedure being checked, this text is not a definition and stays part of the
    // pending statement.
    if (!ScriptKeywords::Matches(Text(), pos, ProcedureWord, ScriptKeywords::TDelim::None)
        || m_procedureDepth >= 0)
        return false;
    if (Live())
        RunPending(pos);
    // The name is never read as a statement: m_pos jumps to the brace, whose step then opens the
    // body as a Procedure block.
    int start = pos + int(ProcedureWord.size());
    while (start <= m_length && IsBlankOrControl(At(start)))
        ++start;
    int end = start;
    while (end <= m_length && ScriptChars::IsNameChar(At(end)))
        ++end;
    int brace = end;
    while (brace <= m_length && IsBlankOrControl(At(brace)))
        ++brace;
    // The pre-pass has refused a definition without its "{".
    m_procedureDepth = m_depth;
    m_deadTextReported = false;
    m_nextBlock = BlockKind::Procedure;
    m_pos = brace;
    m_statementStart = brace;
    return true;
}

bool TScriptCheck::TryKeyword(int pos)
{
    using ScriptKeywords::TKeyword;
    const ScriptKeywords::TMatch match = ScriptKeywords::Find(Text(), pos);
    const int length = match.length;
    if (match.keyword == TKeyword::None)
        return false;
    // ELSE runs the pending statement only after checking the "}" before it and the "{" after it.
    if (match.keyword == TKeyword::Else) {
        DoElse(pos, length, match.russian);
        return true;
    }
    // The keyword ends the statement before it. Its length includes the trailing blank of words
    // such as "IF ", so the next statement starts past that blank.
    RunPending(pos);
    const int after = pos + length;
    m_pos = after;
    m_statementStart = after;
    switch (match.keyword) {
    case TKeyword::Call:
        DoCall(pos, length);
        break;
    case TKeyword::End:
        // Only at depth 0, outside a procedure, does END. or КОНЕЦ. make the following text dead.
        if (m_depth == 0 && m_procedureDepth < 0)
            m_afterEnd = true;
        break;
    case TKeyword::If:
        DoConditional(pos, length, match.russian, false);
        break;
    case TKeyword::While:
        DoConditional(pos, length, match.russian, true);
        break;
    default:
        // BREAK, CONTINUE, EXIT and BEEP change only the way through the text.
        break;
    }
    return true;
}

// A statement cut off by a comment is reported at its first character after leading blanks, ";"
// and "{"; the next statement starts at the comment.
void TScriptCheck::DropPending(int pos)
{
    if (pos <= m_statementStart)
        return;
    const QString raw = Mid(m_statementStart, pos - m_statementStart);
    int first = 0;
    while (first < raw.size()
        && (FormulaText::IsBlank(raw.at(first)) || raw.at(first) == u';' || raw.at(first) == u'{'))
        ++first;
    if (first < raw.size())
        Fail(m_statementStart + first, QStringLiteral("Оператор перед комментарием не выполняется"));
    m_statementStart = pos;
}

// The statement since the last boundary, as the interpreter would hand it
// over; a fault is shown at the statement's first character.
void TScriptCheck::RunPending(int pos, bool atEnd)
{
    if (pos <= m_statementStart)
        return;
    const QString raw = Mid(m_statementStart, pos - m_statementStart);
    int first = 0;
    while (first < raw.size()
        && (FormulaText::IsBlank(raw.at(first)) || raw.at(first) == u';' || raw.at(first) == u'{'))
        ++first;
    const QString text = FormulaText::TrimBlanks(raw.mid(first));
    m_statementStart = pos;
    if (text.isEmpty())
        return;
    // m_statementStart already equals pos here. With the statement starting at 5, pos 12 and two
    // leading characters skipped, at = 12 - 7 + 2 = 7.
    const int at = m_statementStart - int(raw.size()) + first;
    if (atEnd) {
        Fail(at, QStringLiteral("Оператор не выполняется: после него нет КОНЕЦ."));
        return;
    }
    CheckStatement(at, text);
}

// Fault of one evaluation, empty when there is none.
QString TScriptCheck::Evaluate(const QString &formula)
{
    // Any exception becomes one generic fault, so no single formula can end the check.
    try {
        QString result;
        m_calculator.SetFormula(formula);
        m_calculator.Evaluate(result);
        return m_calculator.HasError() ? m_calculator.ErrorText() : QString();
    } catch (...) {
        // The evaluator's work budget or a fault inside it.
        return QStringLiteral("Неверная формула");
    }
}

// A statement is a chain of parts joined by ";". The evaluator swallows the
// fault of an assignment's value (the variable just stays empty), so each
// value is also evaluated on its own: that is where most slips hide.
void TScriptCheck::CheckStatement(int at, const QString &text)
{
    // Parts end at a ";" outside quotes and parentheses: "a:=f(1;2);b:=3" gives "a:=f(1;2)" and
    // "b:=3". The ";" added past the end closes the last part even when parentheses are left open.
    int depth = 0;
    bool quoted = false;
    int partStart = 0;
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u';');
        if (c == m_calculator.QuoteChar()) {
            quoted = !quoted;
        } else if (!quoted && c == u'(') {
            ++depth;
        } else if (!quoted && c == u')') {
            depth = qMax(0, depth - 1);
        } else if (!quoted && (depth == 0 || i == text.size()) && c == u';') {
            CheckPart(at, text, partStart, i);
            partStart = i + 1;
        }
    }
}

void TScriptCheck::CheckPart(int at, const QString &text, int from, int to)
{
    while (from < to && FormulaText::IsBlank(text.at(from)))
        ++from;
    while (to > from && FormulaText::IsBlank(text.at(to - 1)))
        --to;
    if (from >= to)
        return;
    const QString part = text.mid(from, to - from);
    // The leading name may hold dots after its first character; only a ":=" right behind it makes
    // an assignment.
    int name = 0;
    while (name < part.size()
        && (name == 0 ? FormulaText::IsNameStart(part.at(name))
                      : (ScriptChars::IsNameChar(part.at(name)) || part.at(name) == u'.')))
        ++name;
    const bool assignment = name > 0 && part.mid(name, 2) == QLatin1String(":=");
    if (assignment) {
        int value = name + 2;
        while (value < part.size() && FormulaText::IsBlank(part.at(value)))
            ++value;
        const QString fault
            = value < part.size() ? Evaluate(part.mid(value)) : QStringLiteral("неверная формула");
        if (!fault.isEmpty()) {
            // at is the statement's position, from is the part's offset within it, and value is
            // the offset of the value within the part.
            Fail(at + from + value, fault + CrLf + QStringLiteral(" формула:") + part.mid(value));
            // The variable exists from now on; a neutral value keeps its
            // later uses from repeating the same fault.
            Evaluate(part.left(name) + QStringLiteral(":=0"));
            return;
        }
    }
    // Evaluating the whole part also carries out an assignment, so later statements see the
    // variable.
    const QString fault = Evaluate(part);
    if (!fault.isEmpty()) {
        Fail(at + from, fault + CrLf + QStringLiteral(" формула:") + part);
        return;
    }
    // "x := 1" reads as x alone: the evaluator stops at the ":".
    const int assign = assignment ? -1 : UnquotedIndex(part, QStringLiteral(":="));
    if (assign > 0)
        Fail(at + from + assign,
            QStringLiteral("Пробел перед \":=\": это не присваивание") + CrLf + QStringLiteral(" формула:")
                + part);
}

// Index of the first occurrence of what outside the evaluator's quotes, or -1.
int TScriptCheck::UnquotedIndex(const QString &text, const QString &what) const
{
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == m_calculator.QuoteChar())
            quoted = !quoted;
        else if (!quoted && QStringView(text).mid(i).startsWith(what))
            return i;
    }
    return -1;
}

int TScriptCheck::FirstNonBlank(int from) const
{
    while (from <= m_length && IsBlankOrControl(At(from)))
        ++from;
    return from;
}

// The condition is wrapped in "logic(" and ")", and any fault is shown at start.
void TScriptCheck::CheckCondition(int start, const QString &condition)
{
    const QString fault = Evaluate(QStringLiteral("logic(") + condition + u')');
    if (!fault.isEmpty())
        Fail(start, fault + CrLf + QStringLiteral("Формула: ") + condition);
}

// IF ... THEN { and WHILE ... DO {: the condition once, then the body.
void TScriptCheck::DoConditional(int pos, int length, bool russian, bool loop)
{
    // The closing word follows the spelling of the opening one: ПОКА takes ТО, WHILE takes DO,
    // ЕСЛИ takes ТОГДА and IF takes THEN.
    const QString word = loop ? (russian ? QStringLiteral("ТО") : QStringLiteral("DO"))
                              : (russian ? QStringLiteral("ТОГДА") : QStringLiteral("THEN"));
    // A fresh interpreter finds the word by the rules of a run; failing to find it stops the
    // check.
    TInterpreter finder;
    finder.SetScript(m_script);
    QString condition;
    int next = 0;
    if (!finder.FindKeyword(word, pos + length, condition, next)) {
        Stop(finder.ErrorPos(), finder.ErrorText());
        return;
    }
    if (condition.isEmpty() || condition == QLatin1String(";")) {
        const QString text = loop ? (russian ? QStringLiteral("Некорректный синтаксис ПОКА ?... ТО с ")
                                             : QStringLiteral("Некорректный синтаксис WHILE ?... DO с "))
                                  : (russian ? QStringLiteral("Некорректный синтаксис ЕСЛИ ... ТОГДА с ")
                                             : QStringLiteral("Некорректный синтаксис IF ... THEN с "));
        Fail(next, text + QString::number(next));
    } else {
        CheckCondition(FirstNonBlank(pos + length), condition);
    }
    // m_pos jumps past the closing word, so the condition is not read again; the "{" that follows
    // opens a Loop or If block.
    m_nextBlock = loop ? BlockKind::Loop : BlockKind::If;
    m_pos = next;
    m_statementStart = next;
}

void TScriptCheck::DoElse(int pos, int length, bool russian)
{
    const QString word = russian ? QStringLiteral("ИНАЧЕ") : QStringLiteral("ELSE");
    // ELSE must follow a "}" and precede a "{"; if either is missing, the check stops.
    int before = pos - 1;
    while (before >= 1 && FormulaText::IsBlank(At(before)))
        --before;
    if (At(before) != u'}') {
        Stop(pos,
            QStringLiteral("Некорректный синтаксис:  не хватает \"}\" перед %1 с %2").arg(word).arg(pos));
        return;
    }
    // Skipped as the interpreter skips it, so the check says what a run says.
    int brace = pos + length;
    while (brace <= m_length && FormulaText::IsBlank(At(brace)))
        ++brace;
    if (At(brace) != u'{') {
        Stop(brace,
            QStringLiteral("Некорректный синтаксис: не хватает \"{\" после %1 с %2").arg(word).arg(brace));
        return;
    }
    RunPending(pos);
    // The "}" found before ELSE must also be the one CloseBrace saw last. If, Loop and Else blocks
    // pass, and a refusal is recorded without stopping.
    const int after = pos + length;
    // Only a condition's block (or a loop's) may be followed by ELSE.
    if (before != m_lastCloseAt || m_lastClosed == BlockKind::Plain || m_lastClosed == BlockKind::Procedure)
        Fail(after, QStringLiteral("Некорректный синтаксис ?%1 с %2").arg(word).arg(after));
    m_nextBlock = BlockKind::Else;
    m_pos = after;
    m_statementStart = after;
}

// An empty name, or one missing from the pre-pass list, is reported at the position after it, and
// scanning resumes there.
void TScriptCheck::DoCall(int pos, int length)
{
    int end = 0;
    const QString name = ScriptKeywords::CallName(Text(), pos + length, end);
    if (name.isEmpty() || !m_procedures.contains(name.toUpper()))
        Fail(end, QStringLiteral("Неверное имя процедуры в EXEC с %1").arg(end));
    m_pos = end;
    m_statementStart = end;
}
