#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <limits>

class TCalcul;

// Runs a script of the formula language: statements for the evaluator,
// blocks in braces, conditions, loops and procedures with Russian or English
// keywords. One left-to-right scan of the text with jumps back for loops and
// calls; no tree is built. Errors are recorded (flag, message, 1-based
// position), never raised; results are the variables left in the store.
class TInterpreter
{
public:
    // A loop condition found true more often than this ends the run.
    static constexpr int LoopLimit = 65000;
    // Open blocks and procedure calls together; endless recursion stops here.
    static constexpr int BlockStackLimit = 10000;

    TInterpreter() = default;
    TInterpreter(const TInterpreter &) = delete;
    TInterpreter &operator=(const TInterpreter &) = delete;

    QString Script() const { return m_script; }
    void SetScript(const QString &script) { m_script = script; }

    // Not owned: the owner binds its evaluator and keeps it alive.
    TCalcul *Calculator() const { return m_calculator; }
    void SetCalculator(TCalcul *calculator) { m_calculator = calculator; }

    // Lowered only where many short runs matter more than long loops (fuzzing).
    // Rounds of nested loops multiply, so a run may also be given a limit on
    // the rounds of all its loops together; by default there is none.
    void SetLoopLimit(int perLoop, int perRun = std::numeric_limits<int>::max())
    {
        m_loopLimit = perLoop;
        m_runRoundLimit = perRun;
    }

    // Runs Script; returns !HasError().
    bool Execute();

    bool HasError() const { return m_hasError; }
    QString ErrorText() const { return m_errorText; }
    int ErrorPos() const { return m_errorPos; }

    // Pre-pass of a run: fills ProcedureTable with NAME=position lines and
    // checks the brace balance. Returns !HasError().
    bool FindProcedures();
    const QStringList &ProcedureTable() const { return m_procedureTable; }
    // Position recorded for a procedure (case ignored, first definition
    // wins), or -1.
    int ProcedurePosition(const QString &name) const;

    // Looks for the ending word of a condition from position start. On
    // success gives the trimmed condition and the position right after the
    // word; otherwise records the error and returns false.
    bool FindKeyword(const QString &word, int start, QString &condition, int &next);

    // BEEP has no sound of its own here: the owner supplies one.
    void SetBeepHandler(std::function<void()> handler) { m_beep = std::move(handler); }

private:
    struct Block
    {
        int depth = 0;
        int state = 0; // conditional: 1 runs / 0 skips; loop: condition start; call: return position
        int loop = 0; // 0 conditional or finished loop; >0 position after DO; -1 call frame
        int count = 0;
    };

    QChar At(int pos) const { return pos >= 1 && pos <= m_length ? m_script.at(pos - 1) : QChar(); }
    QStringView Text() const { return QStringView(m_script).left(m_length); }
    QString Mid(int from, int count) const;
    void SetError(const QString &text, int pos);
    bool TopRuns() const { return m_stack.at(m_top).state != 0; }
    bool Push(const Block &block, int pos);

    // Run steps.
    void Scan();
    void CloseBrace(int pos);
    bool TryKeyword(int pos);
    bool RunPending(int pos);
    bool EvaluateText(const QString &formula, QString &result, QString &fault);
    bool LoopCondition(int index, QString &condition, QString &result, int errorPos, bool atBrace);
    bool RepeatLoop(int index, int errorPos, bool atBrace);
    int InnermostLoop() const;

    // Keyword actions; each returns false when the run ends.
    bool DoElse(int pos, int length, bool russian);
    bool DoBreak(int pos, int length);
    bool DoContinue(int pos, int length);
    bool DoCall(int pos, int length);
    bool DoExit(int pos, int length);
    bool DoIf(int pos, int length, bool russian);
    bool DoWhile(int pos, int length, bool russian);

    QString m_script;
    int m_length = 0;
    int m_loopLimit = LoopLimit;
    int m_runRoundLimit = std::numeric_limits<int>::max();
    TCalcul *m_calculator = nullptr;
    bool m_hasError = false;
    QString m_errorText;
    int m_errorPos = 0;
    QStringList m_procedureTable;
    QHash<QString, int> m_procedures;
    std::function<void()> m_beep;

    // State of one run.
    QVector<Block> m_stack;
    int m_top = 0;
    int m_pos = 1;
    int m_statementStart = 1;
    int m_depth = 0;
    int m_runRounds = 0;
    bool m_finished = false;
};
