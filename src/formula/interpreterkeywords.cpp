// Keywords of the script language and what each one does to the run.
#include "formula/interpreter.h"

#include "formula/calcul.h"
#include "formula/scriptchars.h"
#include "formula/scriptkeywords.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

bool TInterpreter::TryKeyword(int pos)
{
    using ScriptKeywords::TKeyword;
    // Find reports the keyword at pos, its length and whether the Russian spelling was used.
    const ScriptKeywords::TMatch match = ScriptKeywords::Find(Text(), pos);
    const int length = match.length;
    const bool russian = match.russian;
    if (match.keyword == TKeyword::None)
        return false;
    // ELSE runs its own pending text, after checking what stands around it.
    if (match.keyword == TKeyword::Else) {
        DoElse(pos, length, russian);
        return true;
    }
    // The statement before the keyword runs first. On failure the run is already finished, so
    // returning true only lets Scan stop.
    if (!RunPending(pos))
        return true;
    const int after = pos + length;
    // Set before the action, which may move them again for a jump.
    m_pos = after;
    m_statementStart = after;
    switch (match.keyword) {
    case TKeyword::Beep:
        if (m_beep)
            m_beep();
        break;
    case TKeyword::Break:
        DoBreak(pos, length);
        break;
    case TKeyword::Continue:
        DoContinue(pos, length);
        break;
    case TKeyword::Call:
        DoCall(pos, length);
        break;
    case TKeyword::Exit:
        DoExit(pos, length);
        break;
    case TKeyword::End:
        // END stops the run without an error.
        m_finished = true;
        break;
    case TKeyword::If:
        DoIf(pos, length, russian);
        break;
    case TKeyword::While:
        DoWhile(pos, length, russian);
        break;
    default:
        break;
    }
    return true;
}

bool TInterpreter::DoElse(int pos, int length, bool russian)
{
    const QString word = russian ? QStringLiteral("ИНАЧЕ") : QStringLiteral("ELSE");
    int before = pos - 1;
    while (before >= 1 && FormulaText::IsBlank(At(before)))
        --before;
    // ELSE must follow a "}" with only blanks between. Before position 1, At gives a null
    // character, which fails this check.
    if (At(before) != u'}') {
        SetError(QStringLiteral("Некорректный синтаксис:  не хватает \"}\" перед %1 с %2").arg(word).arg(pos),
            pos);
        return false;
    }
    int brace = pos + length;
    while (brace <= m_length && FormulaText::IsBlank(At(brace)))
        ++brace;
    if (At(brace) != u'{') {
        SetError(
            QStringLiteral("Некорректный синтаксис: не хватает \"{\" после %1 с %2").arg(word).arg(brace),
            brace);
        return false;
    }
    if (!RunPending(pos))
        return false;
    const int after = pos + length;
    // The "}" before ELSE has just popped the entry at m_top + 1. It must be a conditional (loop
    // 0, state 0 or 1) at the current depth.
    const int reopened = m_top + 1;
    // Only the entry of the block closed just before may be reopened; entries
    // never pushed during this run do not exist.
    if (reopened >= m_stack.size() || m_stack.at(reopened).loop != 0
        || (m_stack.at(reopened).state != 0 && m_stack.at(reopened).state != 1)
        || m_stack.at(reopened).depth != m_depth) {
        SetError(QStringLiteral("Некорректный синтаксис ?%1 с %2").arg(word).arg(after), after);
        return false;
    }
    m_top = reopened;
    // Flipping reverses the branch: after a false IF (0) the ELSE body runs, and after a true one
    // (1) it is skipped.
    m_stack[m_top].state = 1 - m_stack.at(m_top).state;
    m_pos = after;
    m_statementStart = after;
    return true;
}

bool TInterpreter::DoBreak(int, int)
{
    const int index = InnermostLoop();
    if (index < 0)
        return true;
    // Everything opened inside the loop, call frames included, is dropped.
    m_top = index;
    Block &loop = m_stack[index];
    m_depth = loop.depth;
    m_statementStart = loop.loop;
    // The loop is marked finished and sent back to its condition, so it is rescanned as skipped
    // text until its brace pops it.
    m_pos = loop.state;
    loop.state = 0;
    loop.loop = 0;
    return true;
}

bool TInterpreter::DoContinue(int pos, int length)
{
    const int index = InnermostLoop();
    if (index < 0)
        return true;
    // Blocks inside the loop are dropped before the condition is checked again.
    m_top = index;
    // Counted like an iteration ended by its brace, or a loop that always
    // continues would never end.
    return RepeatLoop(index, pos + length, false);
}

bool TInterpreter::DoCall(int pos, int length)
{
    int end = 0;
    // end is the position after the name: the call returns there, and an unknown name is reported
    // there.
    const QString name = ScriptKeywords::CallName(Text(), pos + length, end);
    const int target = name.isEmpty() ? -1 : ProcedurePosition(name);
    if (target < 0) {
        SetError(QStringLiteral("Неверное имя процедуры в EXEC с %1").arg(end), end);
        return false;
    }
    if (!Push(Block { m_depth, end, -1, 0 }, pos))
        return false;
    // The run goes on from the position after the one recorded for the procedure.
    m_pos = target + 1;
    m_statementStart = target + 1;
    return true;
}

bool TInterpreter::DoExit(int, int)
{
    // Returns from the innermost call: back to its return position, dropping the frame and every
    // entry above it.
    for (int i = m_top; i >= 0; --i) {
        const Block &frame = m_stack.at(i);
        if (frame.loop != -1)
            continue;
        m_pos = frame.state;
        m_statementStart = frame.state;
        m_depth = frame.depth;
        m_top = i - 1;
        return true;
    }
    // Outside any procedure, EXIT ends the run like END.
    m_finished = true;
    return true;
}

bool TInterpreter::DoIf(int pos, int length, bool russian)
{
    const QString word = russian ? QStringLiteral("ТОГДА") : QStringLiteral("THEN");
    QString condition;
    int next = 0;
    if (!FindKeyword(word, pos + length, condition, next))
        return false;
    if (condition.isEmpty() || condition == QLatin1String(";")) {
        SetError((russian ? QStringLiteral("Некорректный синтаксис ЕСЛИ ... ТОГДА с ")
                          : QStringLiteral("Некорректный синтаксис IF ... THEN с "))
                + QString::number(next),
            next);
        return false;
    }
    QString result;
    QString fault;
    if (!EvaluateText(QStringLiteral("logic(") + condition + u')', result, fault)) {
        if (fault.isEmpty())
            SetError(m_calculator->ErrorText() + CrLf + QStringLiteral("Формула: ") + condition, next);
        else
            SetError(QStringLiteral("Неверная формула: ") + condition, next);
        return false;
    }
    // The block is pushed even when the condition is false, so its body is scanned as skipped.
    // Only "1" runs it, while a loop treats every result but "0" as true.
    if (!Push(Block { m_depth, result == QLatin1String("1") ? 1 : 0, 0, 0 }, pos))
        return false;
    m_pos = next;
    m_statementStart = next;
    return true;
}

bool TInterpreter::DoWhile(int pos, int length, bool russian)
{
    const QString word = russian ? QStringLiteral("ТО") : QStringLiteral("DO");
    const int conditionStart = pos + length;
    // Pushed before the condition is read: state holds the condition start that RepeatLoop jumps
    // back to.
    if (!Push(Block { m_depth, conditionStart, 0, 0 }, pos))
        return false;
    QString condition;
    int next = 0;
    if (!FindKeyword(word, conditionStart, condition, next))
        return false;
    if (condition.isEmpty() || condition == QLatin1String(";")) {
        SetError((russian ? QStringLiteral("Некорректный синтаксис ПОКА ?... ТО с ")
                          : QStringLiteral("Некорректный синтаксис WHILE ?... DO с "))
                + QString::number(next),
            next);
        return false;
    }
    // loop > 0 marks a running loop. count is reset because the slot may still hold an old entry.
    m_stack[m_top].loop = next;
    m_stack[m_top].count = 0;
    QString result;
    if (!LoopCondition(m_top, condition, result, next, false))
        return false;
    // False at once: the body after DO is scanned as skipped text until its brace pops the entry.
    if (result == QLatin1String("0")) {
        m_stack[m_top].state = 0;
        m_stack[m_top].loop = 0;
    }
    m_pos = next;
    m_statementStart = next;
    return true;
}
