// The expression evaluator on any formula.
#include "fuzzinput.h"

#include "formula/calcul.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TCalcul calcul;
    calcul.SetFormula(FuzzText(data, size));
    QString result;
    calcul.Evaluate(result);
    return 0;
}
