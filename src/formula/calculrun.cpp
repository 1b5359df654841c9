/*
 * Runs one evaluation of a formula and walks its tree. Execute trims the formula, sets the work
 * budget at the outermost level, brackets arguments, parses into the node pool and evaluates the
 * root, turning thrown faults into the generic error. evaluate walks chains of binary operators
 * along their left operands with explicit frames in m_spine, calling descend going down and
 * combine coming back up, and hands other nodes to evaluateSingle. Depth and work counters live in
 * the shared state, so limits apply across nested evaluations together.
 */
#include "formula/calculrun.h"

#include "formula/calculbracketing.h"
#include "formula/calculfunctiontable.h"
#include "formula/calculnumbers.h"
#include "formula/calculparser.h"
#include "formula/textutil.h"

#include <cmath>
#include <new>

using namespace CalcCode;

namespace {

bool isBinaryCode(int code)
{
    switch (code) {
    case Plus:
    case Minus:
    case Times:
    case Divide:
    case Power:
    case IntDiv:
    case Mod:
    case Concat:
    case In:
    case And:
    case Or:
    case Equal:
    case Less:
    case LessEqual:
    case Greater:
    case GreaterEqual:
    case NotEqual:
    case Like:
    case Wildcard:
    case Comma:
    case Semicolon:
        return true;
    default:
        return false;
    }
}

// Operator chains are evaluated without recursing down their left operands,
// so a statement of thousands of assignments or terms costs no stack.
bool isSpine(const TCalcNode *node)
{
    // A binary code lacking an operand is not a spine; evaluateSingle reports it as a formula
    // error.
    return isBinaryCode(node->code) && node->first && node->second;
}

bool isSingleArgumentFunction(int code)
{
    // Power's code lies inside the first range and is left out explicitly.
    return (code >= 11 && code <= 35 && code != Power) || (code >= 38 && code <= 58)
        || (code >= 196 && code <= 198);
}

} // namespace

TCalculRun::TCalculRun(TCalcul &calc)
    : m_calc(calc)
{
}

TCalculRun::DepthGuard::DepthGuard(TCalculRun &run)
    : m_shared(*run.m_calc.m_shared)
{
    // Depth counts over every evaluator sharing this state, so nested evaluations use the same 256
    // levels; the destructor gives the level back even while a fault unwinds.
    if (m_shared.depth >= CalcLimits::MaxDepth)
        throw ECalcFault { true };
    ++m_shared.depth;
}

TCalculRun::DepthGuard::~DepthGuard()
{
    --m_shared.depth;
}

void TCalculRun::Fail(const QString &message)
{
    // Only the first error message is kept.
    if (m_calc.m_hasError)
        return;
    m_calc.m_hasError = true;
    m_calc.m_errorText = message.isEmpty() ? QStringLiteral("неверная формула") : message;
}

void TCalculRun::Charge(qint64 units)
{
    TCalculShared &shared = *m_calc.m_shared;
    shared.work += units;
    if (shared.work > shared.budget)
        throw ECalcFault { true };
}

bool TCalculRun::Execute(QString &result)
{
    TCalcul &calc = m_calc;
    calc.m_hasError = false;
    calc.m_errorText.clear();
    // A quote character anywhere in the formula makes text the starting kind, before any
    // evaluation.
    const TResultKind preset
        = calc.m_formula.contains(calc.m_quoteChar) ? TResultKind::Text : TResultKind::Number;
    calc.m_resultKind = preset;
    qsizetype end = calc.m_formula.size();
    // Trailing blanks and semicolons go, so "1;2; ;" runs as "1;2".
    while (end > 0
        && (calc.m_formula.at(end - 1) == QLatin1Char(' ') || calc.m_formula.at(end - 1) == QLatin1Char(';')))
        --end;
    calc.m_formula.truncate(end);

    try {
        // Only the outermost evaluator sets the budget and nested ones spend from it: a
        // 100-character formula gets 1000000 + 16 * 100 = 1001600 units and is first charged 1 +
        // 100/64 = 2.
        if (calc.m_shared->nesting == 1)
            calc.m_shared->budget
                = CalcLimits::BaseWork + CalcLimits::WorkPerCharacter * calc.m_formula.size();
        Charge(1 + calc.m_formula.size() / 64);
        QString working;
        if (!CalcBracketing::BracketArguments(calc.m_formula, calc.m_quoteChar, &working))
            throw ECalcFault { true };
        TCalcNode *root = nullptr;
        {
            // The parser lives only while parsing; the tree stays in the run's node pool.
            TCalcParser parser(*this, working);
            root = parser.Parse();
        }
        if (!root) {
            // Also when only the parentheses do not balance: the caller must
            // know that no result was delivered.
            Fail(QStringLiteral("неверная формула"));
        } else {
            root->kind = preset;
            QString value = evaluate(root);
            if (!Failed()) {
                calc.m_resultKind = root->kind;
                if (root->kind == TResultKind::Text) {
                    const QString trimmed = FormulaText::TrimBlanks(value);
                    // A text result is put in quotes unless, after trimming, it already begins and
                    // ends with one: abc gives 'abc' when the quote is '.
                    if (!(trimmed.startsWith(calc.m_quoteChar) && trimmed.endsWith(calc.m_quoteChar)))
                        value = calc.m_quoteChar + value + calc.m_quoteChar;
                }
                result = value;
            }
        }
    } catch (const ECalcFault &fault) {
        // Limit faults and memory exhaustion mark the shared state so that outer evaluators fail
        // too; every fault leaves the generic error.
        if (fault.resource)
            calc.m_shared->resourceFault = true;
        Fail(QStringLiteral("неверная формула"));
    } catch (const EConvertError &) {
        Fail(QStringLiteral("неверная формула"));
    } catch (const std::bad_alloc &) {
        calc.m_shared->resourceFault = true;
        Fail(QStringLiteral("неверная формула"));
    }
    // Cleanup runs on success and failure alike; result is written only on success.
    m_nodes.Clear();
    m_arguments.clear();
    m_spine.clear();
    return !Failed();
}

double TCalculRun::number(const QString &text)
{
    double value = 0;
    if (CalcNumbers::ParseNumber(text, &value))
        return value;
    // The error names the text; 0 is returned so callers can go on until they check Failed.
    Fail(QStringLiteral("Ошибка, преобразование в число:") + text);
    return 0;
}

qint64 TCalculRun::integer(const QString &text)
{
    if (Failed())
        return 0;
    double value = number(text);
    // Values are nudged away from zero before truncating, so 2.9999999999 counts as 3 while 2.5
    // stays 2.
    if (value > 0)
        value += 1e-7;
    else if (value < 0)
        value -= 1e-7;
    value = std::trunc(value);
    // Beyond the 64-bit range the cast would be undefined, so it is a fault; within it the low 32
    // bits are kept: 4294967297 gives 1 and 2147483648 gives -2147483648.
    if (!(std::fabs(value) < 9.2e18))
        throw ECalcFault();
    // Wraps to 32 bits as the integers of the stored formulas always did.
    return qint32(quint32(quint64(qint64(value)) & 0xFFFFFFFFu));
}

QString TCalculRun::format(double value)
{
    // Infinity and NaN, as from pow(-8, 0.5) or a huge product, are ordinary faults.
    if (!std::isfinite(value))
        throw ECalcFault();
    return CalcNumbers::FormatNumber(value);
}

void TCalculRun::setKind(TCalcNode *node, TResultKind fromValue)
{
    // Keep leaves the kind the node already has, such as the preset kind Execute gives the root.
    switch (CalcFunctions::KindOf(node->code)) {
    case CalcFunctions::KindRule::Number:
        node->kind = TResultKind::Number;
        break;
    case CalcFunctions::KindRule::Text:
        node->kind = TResultKind::Text;
        break;
    case CalcFunctions::KindRule::FromValue:
        node->kind = fromValue;
        break;
    case CalcFunctions::KindRule::Keep:
        break;
    }
}

QString TCalculRun::evaluate(TCalcNode *node)
{
    // Once an error is recorded, every further evaluation returns an empty text at once.
    if (Failed())
        return {};
    if (!node) {
        Fail(QStringLiteral("Ошибка в формлуе (..)"));
        return {};
    }
    // Each visited node costs one work unit.
    Charge(1);
    if (!isSpine(node)) {
        const DepthGuard guard(*this);
        return evaluateSingle(node);
    }

    // Down the chain of left operands: operators that take their right
    // operand first take it on the way down, exactly when a recursive walk
    // would; "/" and div by zero stop the walk with "0".
    const qsizetype base = m_spine.size();
    TCalcNode *current = node;
    QString value;
    while (true) {
        if (current != node) {
            if (Failed())
                break;
            Charge(1);
        }
        if (!isSpine(current)) {
            const DepthGuard guard(*this);
            value = evaluateSingle(current);
            break;
        }
        // Frames are addressed by index, since the vector can grow and move while right operands
        // are evaluated.
        m_spine.append(SpineFrame { current, QString() });
        QString shortValue;
        // A short cut drops only the dividing frame; the operators above still combine with "0",
        // so "x/0+1" gives "1".
        if (descend(m_spine.size() - 1, &shortValue)) {
            setKind(current);
            value = shortValue;
            m_spine.removeLast();
            break;
        }
        current = current->first;
    }
    // Back up the chain, applying each operator to the value below it.
    for (qsizetype i = m_spine.size() - 1; i >= base; --i) {
        value = combine(i, value);
        m_spine.removeLast();
    }
    return value;
}

QString TCalculRun::evaluateSingle(TCalcNode *node)
{
    switch (node->code) {
    case Number:
    case Text:
        // Literals return their stored text without conversion.
        return node->text;
    case Name:
        return evaluateName(node);
    case Negate: {
        const double value = number(evaluate(node->first));
        setKind(node);
        // Going through format turns a negated zero into "0".
        return format(-value);
    }
    default:
        break;
    }
    if (CalcFunctions::TakesSeveralArguments(node->code))
        return evaluateCall(node);
    if (isSingleArgumentFunction(node->code))
        return evaluateFunction(node);
    if (isBinaryCode(node->code)) {
        // A binary operator reaching here lacks an operand.
        Fail(QStringLiteral("Ошибка в формлуе (..)"));
        return {};
    }
    Fail(QStringLiteral("Код внутренней ошибки для оператора ") + QString::number(node->code));
    return {};
}

QString TCalculRun::nested(const QString &formula, TResultKind *kind)
{
    const DepthGuard guard(*this);
    // Each nested evaluator costs a fixed work charge and a depth level, which bounds chains of
    // eval and assignments.
    Charge(CalcLimits::NestedEvaluatorWork);
    TCalcul inner(m_calc, formula);
    QString value;
    // The inner evaluation's errors are not passed on: its value is then empty.
    if (!inner.Evaluate(value))
        value.clear();
    // A limit hit inside is rethrown so it ends this evaluation too, instead of leaving an empty
    // value.
    if (m_calc.m_shared->resourceFault)
        throw ECalcFault { true };
    *kind = inner.ResultKind();
    return value;
}
