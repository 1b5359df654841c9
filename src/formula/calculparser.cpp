/*
 * Builds an expression tree from the scanner's tokens by recursive descent: expression loops over
 * "+" and "-", term handles a leading sign and the single level of other binary operators, and
 * factor handles parentheses, calls, operands and trailing "^". m_open counts parentheses opened
 * and not yet closed. Every node is allocated in the run's pool, and any recorded error makes each
 * level return nullptr.
 */
#include "formula/calculparser.h"

#include "formula/calculnode.h"
#include "formula/calculrun.h"

using namespace CalcCode;

namespace {

bool isTermOperator(int code)
{
    // Times, Divide and every code from 200 to 255 share one binding level and group left to
    // right.
    return code == Times || code == Divide || (code >= 200 && code <= 255);
}

bool isFunction(int code)
{
    return (code >= 11 && code <= 199) || code == Prefix;
}

bool isOperand(int code)
{
    return code == Number || code == Text || code == Name;
}

} // namespace

TCalcParser::TCalcParser(TCalculRun &run, const QString &workingText)
    : m_run(run)
    , m_scanner(run, workingText)
{
}

TCalcNode *TCalcParser::Parse()
{
    m_open = 0;
    TCalcNode *root = expression();
    // An unclosed "(" leaves m_open above zero and a stray ")" drops it below, so "(1+2" and "1)"
    // are both rejected.
    if (!root || m_run.Failed() || m_open != 0)
        return nullptr;
    return root;
}

TCalcNode *TCalcParser::expression()
{
    // Each level holds a depth unit, so very deep parentheses end in a limit fault instead of a
    // stack overflow.
    const TCalculRun::DepthGuard guard(m_run);
    TCalcNode *left = term();
    while (left && !m_run.Failed()) {
        const int code = m_scanner.Code();
        if (code == Plus || code == Minus) {
            TCalcNode *right = term();
            if (!right)
                return nullptr;
            left = m_run.Nodes().Create(code, QString(), left, right);
        } else if (code == End) {
            return left;
        } else if (code == Close) {
            // A ")" ends the expression that factor opened; factor then moves past it.
            --m_open;
            return left;
        } else {
            m_run.Fail(QStringLiteral("Неверное выражение"));
            return nullptr;
        }
    }
    return nullptr;
}

TCalcNode *TCalcParser::term()
{
    // term begins by moving past the operator before it, or onto the first token.
    m_scanner.Next();
    const int before = m_scanner.PreviousCode();
    bool negate = false;
    // A sign is read only at the start or after "(", "+" or "-": "2*-3" fails as a missing
    // operand, and "-2*3" is Negate over the whole term 2*3.
    if (before == End || before == Open || before == Plus || before == Minus) {
        if (m_scanner.Code() == Minus) {
            negate = true;
            m_scanner.Next();
        }
        if (m_scanner.Code() == Plus)
            m_scanner.Next();
    }
    if (m_run.Failed())
        return nullptr;
    TCalcNode *node = factor();
    while (node && !m_run.Failed() && isTermOperator(m_scanner.Code())) {
        const int code = m_scanner.Code();
        m_scanner.Next();
        TCalcNode *right = factor();
        if (!right)
            return nullptr;
        node = m_run.Nodes().Create(code, QString(), node, right);
    }
    if (!node || m_run.Failed())
        return nullptr;
    return negate ? m_run.Nodes().Create(Negate, QString(), node) : node;
}

TCalcNode *TCalcParser::factor()
{
    if (m_run.Failed())
        return nullptr;
    TCalcNode *node = nullptr;
    const int code = m_scanner.Code();
    if (code == Open) {
        ++m_open;
        node = expression();
    } else if (isFunction(code)) {
        const QString name = m_scanner.Text();
        if (m_scanner.Next() != Open) {
            m_run.Fail(QStringLiteral("неверная формула"));
            return nullptr;
        }
        ++m_open;
        // The single argument node may be a comma chain; the matching ")" ends it.
        TCalcNode *argument = expression();
        if (argument)
            node = m_run.Nodes().Create(code, name, argument);
    } else if (isOperand(code)) {
        node = m_run.Nodes().Create(code, m_scanner.Text());
    } else {
        m_run.Fail(QStringLiteral("? операнд "));
    }
    if (!node || m_run.Failed())
        return nullptr;

    m_scanner.Next();
    // Each exponent is one operand, optionally in one pair of parentheses: "2^(3)" parses,
    // "2^(1+2)" and "2^-1" fail, and "2^3^2" is (2^3)^2 = 64.
    while (m_scanner.Code() == Power && !m_run.Failed()) {
        m_scanner.Next();
        const bool parenthesized = m_scanner.Code() == Open;
        if (parenthesized)
            m_scanner.Next();
        if (!isOperand(m_scanner.Code())) {
            m_run.Fail(QStringLiteral("Неверные значения"));
            return nullptr;
        }
        TCalcNode *exponent = m_run.Nodes().Create(m_scanner.Code(), m_scanner.Text());
        if (parenthesized && m_scanner.Next() != Close) {
            m_run.Fail(QStringLiteral("неверная формула"));
            return nullptr;
        }
        node = m_run.Nodes().Create(Power, QString(), node, exponent);
        m_scanner.Next();
    }
    return m_run.Failed() ? nullptr : node;
}
