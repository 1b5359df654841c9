/*
 * Runs a script in one pass. Execute resets the error state, has FindProcedures record procedure
 * positions, seeds the block stack with an entry that runs, and calls Scan. Scan walks the text by
 * 1-based positions: TScriptSkipper passes over comments and texts, braces are counted in m_depth,
 * and possible keywords go to TryKeyword. The statement text from m_statementStart up to a keyword
 * or closing brace goes to the evaluator through RunPending. Any error sets m_finished, which ends
 * Scan.
 */
#include "formula/interpreter.h"

#include "formula/calcul.h"
#include "formula/scriptchars.h"
#include "formula/scriptskipper.h"

#include <exception>
#include <limits>

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString TInterpreter::Mid(int from, int count) const
{
    // Positions are 1-based: Mid(2, 3) of "ABCDE" is "BCD". A start outside the script or a count
    // below 1 gives an empty text.
    if (count <= 0 || from < 1 || from > m_length)
        return QString();
    return m_script.mid(from - 1, count);
}

void TInterpreter::SetError(const QString &text, int pos)
{
    m_hasError = true;
    m_errorText = text;
    m_errorPos = pos;
    m_finished = true;
}

int TInterpreter::ProcedurePosition(const QString &name) const
{
    // The name is upper-cased, so only upper-case keys in the table can match.
    return m_procedures.value(name.toUpper(), -1);
}

bool TInterpreter::Push(const Block &block, int pos)
{
    // Entry 0 counts too, so at most BlockStackLimit entries exist at once.
    if (m_top + 1 >= BlockStackLimit) {
        SetError(
            QStringLiteral("Переполнение стека блоков (max. %1) с %2").arg(BlockStackLimit).arg(pos), pos);
        return false;
    }
    ++m_top;
    // Slots above m_top are overwritten, not removed, which keeps the entry closed last for ELSE.
    if (m_top < m_stack.size()) {
        m_stack[m_top] = block;
    } else {
        if (m_stack.size() == m_stack.capacity())
            m_stack.reserve(m_stack.size() + 20);
        m_stack.append(block);
    }
    return true;
}

bool TInterpreter::Execute()
{
    if (!m_calculator) {
        m_hasError = true;
        m_errorText = QStringLiteral("Ошибка, объект CALCUL не создан !");
        return false;
    }
    m_hasError = false;
    m_errorPos = 0;
    m_errorText.clear();
    const qsizetype size = m_script.size();
    if (size > std::numeric_limits<int>::max() - 64) {
        // Positions are ints; a text this long cannot be a script.
        SetError(QStringLiteral("Слишком длинный текст сценария"), 0);
        return false;
    }
    m_length = int(size);
    if (!FindProcedures())
        return false;

    m_stack.clear();
    m_stack.reserve(20);
    // Depth 0 and state 1: the outer level runs, and TopRuns always has an entry.
    m_stack.append(Block { 0, 1, 0, 0 });
    m_top = 0;
    m_pos = 1;
    m_statementStart = 1;
    m_depth = 0;
    m_runRounds = 0;
    m_finished = false;
    Scan();
    m_stack.clear();
    m_stack.squeeze();
    return !m_hasError;
}

void TInterpreter::Scan()
{
    TScriptSkipper skipper(Text());
    while (!m_finished && m_pos <= m_length) {
        const int p = m_pos;
        const TScriptSkipper::TStep step = skipper.Step(p);
        // Statement text restarts after a comment, so the comment's text never reaches the
        // evaluator.
        if (step == TScriptSkipper::TStep::CommentCloses)
            m_statementStart = p + 1;
        if (step != TScriptSkipper::TStep::Code) {
            ++m_pos;
            continue;
        }
        const QChar c = At(p);
        // Braces are counted even inside skipped blocks, which keeps the nesting right; only
        // keywords push blocks.
        if (c == u'{') {
            ++m_depth;
            ++m_pos;
            continue;
        }
        if (c == u'}') {
            CloseBrace(p);
            continue;
        }
        // The statement start moves along through skipped code, so none of it is evaluated later.
        if (!TopRuns()) {
            m_statementStart = p + 1;
            ++m_pos;
            continue;
        }
        if (!TryKeyword(p))
            ++m_pos;
    }
}

void TInterpreter::CloseBrace(int pos)
{
    // In a running block the statement before the brace runs first; if it fails, the error has
    // already ended the run.
    if (TopRuns() && !RunPending(pos))
        return;
    m_statementStart = pos + 1;
    m_pos = pos + 1;
    --m_depth;
    if (m_depth < 0) {
        SetError(QStringLiteral("Некорректный синтаксис ?} с %1").arg(pos), pos);
        return;
    }
    Block &top = m_stack[m_top];
    // A block closes at the brace that brings the depth back to the depth it was pushed at; inner
    // braces only lower the depth.
    if (m_depth != top.depth)
        return;
    if (top.loop == 0) {
        // The entry of the whole script stays: a bare block at the outer level
        // must not leave the run without a current block.
        if (m_top > 0)
            --m_top;
        return;
    }
    if (top.loop < 0) {
        // A call frame: the procedure body has ended, so the run returns to the position after the
        // procedure name.
        m_pos = top.state;
        m_statementStart = top.state;
        --m_top;
        return;
    }
    RepeatLoop(m_top, top.loop, true);
}

bool TInterpreter::EvaluateText(const QString &formula, QString &result, QString &fault)
{
    fault.clear();
    result.clear();
    try {
        m_calculator->SetFormula(formula);
        m_calculator->Evaluate(result);
        return !m_calculator->HasError();
    } catch (const std::exception &) {
        // Callers tell a fault (fault not empty) from an evaluator error (its ErrorText) by this
        // marker.
        fault = QStringLiteral("fault");
    } catch (...) {
        fault = QStringLiteral("fault");
    }
    return false;
}

// Condition of a running loop: the text between its keyword and DO / ТО.
bool TInterpreter::LoopCondition(int index, QString &condition, QString &result, int errorPos, bool atBrace)
{
    const Block &loop = m_stack.at(index);
    // loop.loop - 2 is the first letter of the two-letter DO / ТО. Example: "WHILE x<3 DO" at
    // position 1 has state 6 and loop 13, so Mid(6, 5) is " x<3 ".
    condition = FormulaText::TrimBlanks(Mid(loop.state, loop.loop - 2 - loop.state));
    QString fault;
    if (EvaluateText(QStringLiteral("logic(") + condition + u')', result, fault))
        return true;
    if (!fault.isEmpty()) {
        SetError((atBrace ? QStringLiteral("Неверная формула:") : QStringLiteral("Неверная формула: "))
                + condition,
            errorPos);
    } else if (atBrace) {
        SetError(m_calculator->ErrorText(), errorPos);
    } else {
        SetError(m_calculator->ErrorText() + CrLf + QStringLiteral("Формула: ") + condition, errorPos);
    }
    return false;
}

// The end of a loop's body, by its brace or by CONTINUE: the run goes back to
// the condition, which is evaluated again; a false one finishes the loop, a
// true one counts an iteration.
bool TInterpreter::RepeatLoop(int index, int errorPos, bool atBrace)
{
    QString condition;
    QString result;
    if (!LoopCondition(index, condition, result, errorPos, atBrace))
        return false;
    Block &loop = m_stack[index];
    const int conditionStart = loop.state;
    m_depth = loop.depth;
    m_statementStart = loop.loop;
    m_pos = conditionStart;
    // Only "0" finishes a loop. In both cases m_pos goes back to the condition, and a finished
    // loop is rescanned as skipped text until its closing brace pops it.
    if (result == QLatin1String("0")) {
        loop.state = 0;
        loop.loop = 0;
    } else if (++loop.count > m_loopLimit || ++m_runRounds > m_runRoundLimit) {
        SetError(QStringLiteral("Переполнение предела ПОКА (max. %1)").arg(m_loopLimit), conditionStart);
        return false;
    }
    return true;
}

int TInterpreter::InnermostLoop() const
{
    for (int i = m_top; i >= 0; --i) {
        // Only running loops have loop > 0. The search passes over call frames, so it can reach a
        // loop of a caller.
        if (m_stack.at(i).loop > 0)
            return i;
    }
    return -1;
}

// Hands the text since the last statement boundary to the evaluator.
bool TInterpreter::RunPending(int pos)
{
    if (pos <= m_statementStart)
        return true;
    QString text = FormulaText::TrimBlanks(Mid(m_statementStart, pos - m_statementStart));
    qsizetype lead = 0;
    // Leading separators are dropped: "; {X" is handed over as "X".
    while (lead < text.size() && (text.at(lead) == u' ' || text.at(lead) == u';' || text.at(lead) == u'{'))
        ++lead;
    if (lead == text.size())
        return true;
    if (lead > 0)
        text.remove(0, lead);
    QString result;
    QString fault;
    if (EvaluateText(text, result, fault))
        return true;
    if (!fault.isEmpty())
        SetError(QStringLiteral("Неверная формула:") + text, pos);
    else
        SetError(m_calculator->ErrorText() + CrLf + QStringLiteral(" формула:") + text, pos);
    return false;
}
