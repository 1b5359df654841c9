#pragma once

#include "formula/calcul.h"
#include "formula/calculnode.h"

#include <QStringList>
#include <QVector>

// Bounds that keep hostile formulas from exhausting the stack, the memory or
// the time of the caller.
namespace CalcLimits {
constexpr int MaxDepth = 256; // nested parentheses, calls and re-evaluations
constexpr int MaxNestedEvaluators = 32; // eval and assignments inside one another
// Work (tokens, node evaluations, nested evaluators) allowed to one outermost
// Evaluate: a base plus a share per character of its formula, so long
// formulas still run while re-evaluation storms end quickly.
constexpr qint64 BaseWork = 1000000;
constexpr qint64 WorkPerCharacter = 16;
constexpr qint64 NestedEvaluatorWork = 32;
constexpr qsizetype MaxTextLength = 1 << 24;
}

// State shared by an evaluator and every evaluator it creates for eval and
// assignments.
struct TCalculShared
{
    int nesting = 0;
    int depth = 0;
    qint64 work = 0;
    qint64 budget = 0;
    bool resourceFault = false; // a limit was hit: the outermost Evaluate fails
};

// Thrown inside one evaluation for a fault; Evaluate turns it into its
// generic formula error. A fault of a limit (depth, work, text length) is not
// kept inside an eval or an assignment: it ends the outermost evaluation, so
// no variable is silently emptied by it.
struct ECalcFault
{
    bool resource = false;
};

// One run of Evaluate: argument bracketing, scanning, parsing and evaluation
// of the tree, with the argument stack of calls with several arguments.
class TCalculRun
{
public:
    explicit TCalculRun(TCalcul &calc);
    bool Execute(QString &result);

    // Services for the scanner and the parser.
    void Fail(const QString &message);
    bool Failed() const { return m_calc.m_hasError; }
    QChar Quote() const { return m_calc.m_quoteChar; }
    TText &Store() { return *m_calc.m_store; }
    TCalcNodePool &Nodes() { return m_nodes; }
    void Charge(qint64 units);

    class DepthGuard
    {
    public:
        explicit DepthGuard(TCalculRun &run);
        ~DepthGuard();
        DepthGuard(const DepthGuard &) = delete;
        DepthGuard &operator=(const DepthGuard &) = delete;

    private:
        TCalculShared &m_shared;
    };

private:
    enum class CallContext { None, Single, Several };

    struct SpineFrame
    {
        TCalcNode *node;
        QString right;
        double rightNumber = 0;
        qint64 rightInteger = 0;
    };

    QString evaluate(TCalcNode *node);
    QString evaluateSingle(TCalcNode *node);
    bool descend(qsizetype index, QString *shortValue);
    QString combine(qsizetype index, const QString &left);
    QString compare(TCalcNode *node, const QString &left);
    QString evaluateName(TCalcNode *node);
    QString evaluateSpecialName(TCalcNode *node);
    QString evaluatePending(TCalcNode *node, const QString &stored);
    QString evaluateFunction(TCalcNode *node);
    QString evaluateCall(TCalcNode *node);
    QString callWithArguments(int code, const QStringList &args);
    QString aggregate(int code, const QVector<double> &values);
    QString nested(const QString &formula, TResultKind *kind);
    void pushArgument(const QString &value);

    // Conversions that record their errors.
    double number(const QString &text);
    qint64 integer(const QString &text);
    QString format(double value);
    void setKind(TCalcNode *node, TResultKind fromValue = TResultKind::Number);

    TCalcul &m_calc;
    TCalcNodePool m_nodes;
    QStringList m_arguments;
    QVector<SpineFrame> m_spine;
    QVector<CallContext> m_contexts;
};

// Operators and functions, each family in its own file.
namespace CalcOperations {
QString In(const QString &value, const QString &list, QChar quote, bool *badList);
QString Like(const QString &value, const QString &mask);
QString Wildcard(const QString &value, const QString &mask);
QString Concat(const QString &left, const QString &right);
QString Replace(const QString &text, const QString &from, const QString &to, bool all, bool ignoreCase);
void CheckLength(qsizetype length);
}
