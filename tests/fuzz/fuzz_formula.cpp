// The formula-section parser (parameters, variables, named sections) on any text.
#include "fuzzinput.h"

#include "formula/formulaparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFormulaParser parser;
    if (parser.Parse(FuzzText(data, size))) {
        for (int i = 0; i < parser.SectionCount(); ++i)
            parser.SectionText(i);
    }
    return 0;
}
