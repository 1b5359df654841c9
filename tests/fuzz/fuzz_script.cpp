// The script interpreter on any script, with its own evaluator.
#include "fuzzinput.h"

#include "formula/calcul.h"
#include "formula/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    // The full limit makes a looping input take seconds under the sanitizers,
    // and nested loops multiply it; the limit's own path is reached as well
    // with a few hundred rounds, a few thousand in all.
    interpreter.SetLoopLimit(300, 3000);
    interpreter.SetScript(FuzzText(data, size));
    interpreter.Execute();
    return 0;
}
