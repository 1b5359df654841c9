/*
 * Operator semantics of the evaluator: the CalcOperations helpers work on plain texts, while
 * descend and combine are the two halves of the spine walk in TCalculRun::evaluate. descend runs
 * for each operator frame on the way down the left operands and, for some operators, evaluates the
 * right operand early and keeps it in the frame. combine runs on the way back up, receiving the
 * left value and producing the operator's result, with compare serving the ordering operators.
 * Text length and pattern matching raise limit faults, other problems ordinary ones.
 */
#include "formula/calculrun.h"

#include "formula/textutil.h"
#include "formula/wildcard.h"

#include <cmath>

using namespace CalcCode;

namespace CalcOperations {

void CheckLength(qsizetype length)
{
    // A limit fault ends even an outer evaluation; callers check before building the text, so the
    // oversized string is not built.
    if (length > CalcLimits::MaxTextLength)
        throw ECalcFault { true };
}

QString Concat(const QString &left, const QString &right)
{
    CheckLength(left.size() + right.size());
    return left + right;
}

QString In(const QString &value, const QString &list, QChar quote, bool *badList)
{
    // After trimming, the list must be one bracketed text such as "[1, 'a', 2.0]"; anything else
    // sets badList and yields an empty value.
    QString b = FormulaText::TrimBlanks(list);
    *badList = !(b.size() >= 2 && b.startsWith(QLatin1Char('[')) && b.endsWith(QLatin1Char(']')));
    if (*badList)
        return {};
    // Turning both brackets into commas frames every item by commas, so membership becomes a
    // search for ",value,".
    b[0] = QLatin1Char(',');
    b[b.size() - 1] = QLatin1Char(',');
    QString a = value;
    // The value and the items lose a trailing ".0" or ".00", so 2, 2.0 and 2.00 match one another.
    if (a.endsWith(QLatin1String(".0")))
        a.chop(2);
    else if (a.endsWith(QLatin1String(".00")))
        a.chop(3);
    const QString comma(QLatin1Char(','));
    // Trace with quote ' and list "[1, 'a',2.0]": ",1, 'a',2.0," becomes ",1,'a',2.0,", then
    // ",1,a,2.0," and finally ",1,a,2,", where "a" and "2.0" are both found; only one blank and
    // one quote beside each comma are removed.
    b.replace(QLatin1String(" ,"), comma);
    b.replace(QLatin1String(", "), comma);
    b.replace(comma + quote, comma);
    b.replace(quote + comma, comma);
    b.replace(QLatin1String(".0,"), comma);
    b.replace(QLatin1String(".00,"), comma);
    return b.contains(comma + a + comma) ? QStringLiteral("1") : QStringLiteral("0");
}

QString Wildcard(const QString &value, const QString &mask)
{
    // TooComplex is thrown as a limit fault and an invalid mask as an ordinary one; Execute turns
    // both into the generic formula error.
    switch (WildcardMatch(value, mask, 50000000)) {
    case WildcardResult::Match:
        return QStringLiteral("1");
    case WildcardResult::NoMatch:
        return QStringLiteral("0");
    case WildcardResult::InvalidMask:
        break;
    case WildcardResult::TooComplex:
        throw ECalcFault { true };
    }
    throw ECalcFault();
}

QString Like(const QString &value, const QString &mask)
{
    QString m = mask;
    // SQL-style masks: "%" becomes "*" and "_" becomes "?", so "a%" matches like "a*".
    m.replace(QLatin1Char('%'), QLatin1Char('*'));
    m.replace(QLatin1Char('_'), QLatin1Char('?'));
    return Wildcard(value, m);
}

QString Replace(const QString &text, const QString &from, const QString &to, bool all, bool ignoreCase)
{
    // An empty pattern would be found at every position, so the text is returned unchanged.
    if (from.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString result;
    qsizetype start = 0;
    while (true) {
        const qsizetype at = text.indexOf(from, start, cs);
        if (at < 0)
            break;
        // The length is checked before each piece is appended.
        CheckLength(result.size() + (at - start) + to.size());
        result += QStringView(text).mid(start, at - start);
        result += to;
        // The search resumes after the replaced occurrence, so with all set, replacing "a" by "aa"
        // in "aa" gives "aaaa" and stops.
        start = at + from.size();
        if (!all)
            break;
    }
    CheckLength(result.size() + text.size() - start);
    result += QStringView(text).mid(start);
    return result;
}

} // namespace CalcOperations

bool TCalculRun::descend(qsizetype index, QString *shortValue)
{
    TCalcNode *node = m_spine.at(index).node;
    switch (node->code) {
    case Divide: {
        // The divisor is taken before the left chain; one within 1e-8 of zero makes this subtree
        // "0" without evaluating its left side, so "x/0" is "0" whatever x is.
        const double divisor = number(evaluate(node->second));
        m_spine[index].rightNumber = divisor;
        if (std::fabs(divisor) < 1e-8) {
            *shortValue = QStringLiteral("0");
            return true;
        }
        return false;
    }
    case IntDiv: {
        // The same for div, with the divisor converted by integer: 0.3 truncates to 0 and also
        // gives "0".
        const qint64 divisor = integer(evaluate(node->second));
        m_spine[index].rightInteger = divisor;
        if (divisor == 0) {
            *shortValue = QStringLiteral("0");
            return true;
        }
        return false;
    }
    case Concat:
    case Like:
    case Wildcard: {
        // These right operands are evaluated before the left chain and kept in the frame for
        // combine.
        const QString right = evaluate(node->second);
        m_spine[index].right = right;
        return false;
    }
    case Comma:
        // Right operands of a comma chain go to the argument list on the way down, so for "a,b,c"
        // they arrive as c, then b, and a is the left value that combine passes on.
        pushArgument(evaluate(node->second));
        return false;
    default:
        return false;
    }
}

void TCalculRun::pushArgument(const QString &value)
{
    // A "," belongs to the argument list of the innermost call with several
    // arguments; anywhere else (on its own, or inside a one-argument
    // function) there is no list to put its value in.
    if (m_contexts.isEmpty() || m_contexts.last() != CallContext::Several || m_arguments.size() < 2)
        throw ECalcFault();
    // Each value goes just before the last two entries: from [X, Y], pushing c then b gives [c, b,
    // X, Y].
    m_arguments.insert(m_arguments.size() - 2, value);
}

QString TCalculRun::combine(qsizetype index, const QString &left)
{
    TCalcNode *node = m_spine.at(index).node;
    QString result;
    switch (node->code) {
    case Plus:
    case Minus:
    case Times: {
        // Right operands of these operators are evaluated only now, after the whole left chain.
        const double a = number(left);
        const double b = number(evaluate(node->second));
        result = format(node->code == Plus ? a + b : node->code == Minus ? a - b : a * b);
        break;
    }
    case Divide: {
        const double a = number(left);
        result = format(a / m_spine.at(index).rightNumber);
        break;
    }
    case Power: {
        const double a = number(left);
        const double b = number(evaluate(node->second));
        result = format(std::pow(a, b));
        break;
    }
    case IntDiv:
        // Integer division truncates toward zero: -7 div 2 is -3.
        result = format(double(integer(left) / m_spine.at(index).rightInteger));
        break;
    case Mod: {
        const qint64 a = integer(left);
        const qint64 b = integer(evaluate(node->second));
        if (b == 0)
            throw ECalcFault();
        result = format(double(a % b));
        break;
    }
    case Concat:
        result = CalcOperations::Concat(left, m_spine.at(index).right);
        break;
    case In: {
        bool badList = false;
        result = CalcOperations::In(left, evaluate(node->second), Quote(), &badList);
        if (badList)
            Fail(QStringLiteral("Неверный параметр для операции в [..]"));
        break;
    }
    case And:
        // Short-circuit: the right operand is evaluated only when it can change the result; a
        // value counts as true only from 1 up, so 0.5 is false.
        if (number(left) < 1)
            result = QStringLiteral("0");
        else
            result = number(evaluate(node->second)) >= 1 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case Or:
        if (number(left) >= 1)
            result = QStringLiteral("1");
        else
            result = number(evaluate(node->second)) >= 1 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case Equal:
    case NotEqual: {
        // Texts are compared as written: "2" = "2.0" gives "0".
        const bool same = left == evaluate(node->second);
        result = same == (node->code == Equal) ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
    case Less:
    case LessEqual:
    case Greater:
    case GreaterEqual:
        result = compare(node, left);
        break;
    case Like:
        result = CalcOperations::Like(left, m_spine.at(index).right);
        break;
    case Wildcard:
        result = CalcOperations::Wildcard(left, m_spine.at(index).right);
        break;
    case Comma:
        // The comma's value is its left operand; its right operand already went to the argument
        // list in descend.
        result = left;
        break;
    case Semicolon:
        // The left value is dropped and the right value is the result.
        result = evaluate(node->second);
        break;
    default:
        break;
    }
    setKind(node);
    return result;
}

QString TCalculRun::compare(TCalcNode *node, const QString &left)
{
    const QString right = evaluate(node->second);
    const double a = number(left);
    const double b = number(right);
    int order;
    // number records an error when either text is not a number, as with "abc" < "abd".
    if (!Failed()) {
        order = a < b ? -1 : a > b ? 1 : 0;
    } else {
        // Not both numbers: forget the error and compare the texts.
        m_calc.m_hasError = false;
        m_calc.m_errorText.clear();
        const DepthGuard guard(*this);
        const QString left2 = evaluate(node->first);
        const QString right2 = evaluate(node->second);
        order = QString::localeAwareCompare(left2, right2);
    }
    bool holds = false;
    switch (node->code) {
    case Less:
        holds = order < 0;
        break;
    case LessEqual:
        holds = order <= 0;
        break;
    case Greater:
        holds = order > 0;
        break;
    case GreaterEqual:
        holds = order >= 0;
        break;
    default:
        break;
    }
    return holds ? QStringLiteral("1") : QStringLiteral("0");
}
