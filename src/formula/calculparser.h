#pragma once

#include "formula/calculscanner.h"

class TCalculRun;
struct TCalcNode;

// Recursive descent over the tokens of one working text. Binding from
// tightest to loosest: "^" (its exponent one literal or name); a leading "-"
// or "+" of a term; "*", "/", div, mod, "|", in, and, or, comparisons, like,
// wildcard, "," and ";" (all one level); then two-operand "+" and "-".
class TCalcParser
{
public:
    TCalcParser(TCalculRun &run, const QString &workingText);

    // The tree, or nullptr when the parse failed (an error is recorded or the
    // parentheses do not balance).
    TCalcNode *Parse();

private:
    TCalcNode *expression();
    TCalcNode *term();
    TCalcNode *factor();

    TCalculRun &m_run;
    TCalcScanner m_scanner;
    int m_open = 0;
};
