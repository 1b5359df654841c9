// The formula check (sections, declarations and the dry run of every named
// section), the dry run of the whole text as one script, and the editor's
// colouring of every line, on any formula.
#include "fuzzinput.h"

#include "formula/calcul.h"
#include "formula/formulacheck.h"
#include "formula/formulatokens.h"
#include "formula/scriptcheck.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString formula = FuzzText(data, size);
    for (const TFormulaCheck::Problem &problem : TFormulaCheck::Run(formula)) {
        // A place the editor cannot show is a fault of the check.
        if (problem.line < 1 || problem.column < 1)
            std::abort();
        TFormulaCheck::Describe(problem);
    }

    TCalcul calculator;
    for (const TScriptProblem &problem : TScriptCheck(formula, calculator).Run()) {
        if (problem.position < 1 || problem.position > formula.size() + 1)
            std::abort();
    }

    const FormulaTokens::TNames names = FormulaTokens::DeclaredNames(formula);
    int state = FormulaTokens::Plain;
    for (const QString &line : formula.split(QLatin1Char('\n'))) {
        for (const FormulaTokens::TToken &token : FormulaTokens::Scan(line, state, names)) {
            if (token.start < 0 || token.length < 0 || token.start + token.length > line.size())
                std::abort();
        }
    }
    return 0;
}
