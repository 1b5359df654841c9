#pragma once

#include <QList>
#include <QString>
#include <QVector>

class TCalcul;

// One fault of a script: 1-based character position and the message.
struct TScriptProblem
{
    int position = 0;
    QString message;
};

// A dry run of one script of the formula language: a single pass over the
// text that looks at every statement and condition once, whatever the
// values. Both branches of a condition are checked, a loop body once,
// procedure bodies where they stand; calls are not followed, BEEP makes no
// sound and nothing is repeated. Statements are evaluated on the given
// evaluator, so its variables must hold the declared names (assignments of
// the script are added to them). Keywords are found exactly as the
// interpreter finds them; messages are the interpreter's.
class TScriptCheck
{
public:
    TScriptCheck(const QString &script, TCalcul &calculator);

    QList<TScriptProblem> Run();

private:
    enum class BlockKind { Plain, If, Else, Loop, Procedure };
    struct Block
    {
        BlockKind kind;
        int depth;
    };

    QChar At(int pos) const { return pos >= 1 && pos <= m_length ? m_script.at(pos - 1) : QChar(); }
    QStringView Text() const { return QStringView(m_script).left(m_length); }
    QString Mid(int from, int count) const;
    void Fail(int position, const QString &message);
    void Stop(int position, const QString &message);
    bool Live() const { return !m_afterEnd || m_procedureDepth >= 0; }

    void Scan();
    void OpenBrace();
    void CloseBrace(int pos);
    bool TryKeyword(int pos);
    bool TryProcedure(int pos);
    void RunPending(int pos, bool atEnd = false);
    void DropPending(int pos);
    void CheckStatement(int at, const QString &text);
    void CheckPart(int at, const QString &text, int from, int to);
    QString Evaluate(const QString &formula);
    int UnquotedIndex(const QString &text, const QString &what) const;
    void CheckCondition(int start, const QString &condition);
    int FirstNonBlank(int from) const;
    void DoConditional(int pos, int length, bool russian, bool loop);
    void DoElse(int pos, int length, bool russian);
    void DoCall(int pos, int length);

    QString m_script;
    int m_length = 0;
    TCalcul &m_calculator;
    QList<TScriptProblem> m_problems;
    QStringList m_procedures;

    int m_pos = 1;
    int m_statementStart = 1;
    int m_depth = 0;
    bool m_stopped = false;
    bool m_afterEnd = false; // КОНЕЦ. met in the main text: only procedures follow
    bool m_deadTextReported = false; // the stretch of dead text since then has been reported
    int m_procedureDepth = -1; // depth outside the procedure being checked, -1 when none
    BlockKind m_nextBlock = BlockKind::Plain;
    QVector<Block> m_blocks;
    BlockKind m_lastClosed = BlockKind::Plain;
    int m_lastCloseAt = 0;
};
