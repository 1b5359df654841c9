/*
 * Maps function names to numeric operation codes and supplies the rules derived from those codes.
 * CodeOf looks a name up after upper-casing its Latin letters. The range tests and
 * MinimumArguments decide how evaluateCall treats a code. KindOf classifies each code's result as
 * a number, a text, a kind taken from the produced value, or the kind already on the node.
 */
#include "formula/calculfunctiontable.h"

#include "formula/textutil.h"

#include <unordered_map>

namespace CalcFunctions {

int CodeOf(const QString &name)
{
    // The table is built on the first call. HEAVISIDE and H share code 28, so both names call the
    // same function.
    static const std::unordered_map<QString, int, FormulaText::NameHash> table = {
        { QStringLiteral("ABS"), 15 },
        { QStringLiteral("SQRT"), 17 },
        { QStringLiteral("LN"), 18 },
        { QStringLiteral("EXP"), 19 },
        { QStringLiteral("SIN"), 12 },
        { QStringLiteral("COS"), 11 },
        { QStringLiteral("TG"), 13 },
        { QStringLiteral("CTG"), 14 },
        { QStringLiteral("ARCSIN"), 20 },
        { QStringLiteral("ARCCOS"), 21 },
        { QStringLiteral("ARCTG"), 22 },
        { QStringLiteral("ARCCTG"), 23 },
        { QStringLiteral("SH"), 24 },
        { QStringLiteral("CH"), 25 },
        { QStringLiteral("TH"), 26 },
        { QStringLiteral("CTH"), 27 },
        { QStringLiteral("SIGN"), 16 },
        { QStringLiteral("HEAVISIDE"), 28 },
        { QStringLiteral("H"), 28 },
        { QStringLiteral("FRAC"), 33 },
        { QStringLiteral("TRUNC"), 34 },
        { QStringLiteral("NOT"), 47 },
        { QStringLiteral("LOGIC"), 198 },
        { QStringLiteral("NUMERIC"), 197 },
        { QStringLiteral("STRING"), 196 },
        { QStringLiteral("LENGTH"), 35 },
        { QStringLiteral("TRIM"), 41 },
        { QStringLiteral("TRIMLEFT"), 38 },
        { QStringLiteral("TRIMRIGHT"), 39 },
        { QStringLiteral("UPPER"), 45 },
        { QStringLiteral("LOWER"), 46 },
        { QStringLiteral("CHAR"), 43 },
        { QStringLiteral("ASCII"), 44 },
        { QStringLiteral("EVAL"), 42 },
        { QStringLiteral("EXISTVAR"), 29 },
        { QStringLiteral("FREEVAR"), 30 },
        { QStringLiteral("COPY"), 60 },
        { QStringLiteral("COPYTO"), 61 },
        { QStringLiteral("POS"), 62 },
        { QStringLiteral("DELETE"), 63 },
        { QStringLiteral("REPLACE"), 64 },
        { QStringLiteral("INSERT"), 70 },
        { QStringLiteral("PREFIX"), 226 },
        { QStringLiteral("NUMBASE"), 71 },
        { QStringLiteral("BASENUM"), 72 },
        { QStringLiteral("IFF"), 69 },
        { QStringLiteral("MAXVAL"), 65 },
        { QStringLiteral("MINVAL"), 66 },
        { QStringLiteral("SUMVAL"), 67 },
        { QStringLiteral("AVGVAL"), 68 },
        { QStringLiteral("STRTOSTAMP"), 55 },
        { QStringLiteral("WEEKDAY"), 48 },
        { QStringLiteral("DAY"), 51 },
        { QStringLiteral("MONTH"), 49 },
        { QStringLiteral("YEAR"), 50 },
        { QStringLiteral("HOUR"), 52 },
        { QStringLiteral("MINUTE"), 53 },
        { QStringLiteral("SEC"), 54 },
        { QStringLiteral("STAMPTODATESTR"), 56 },
        { QStringLiteral("STAMPTOTIMESTR"), 57 },
        { QStringLiteral("STAMPTOSTR"), 58 },
        { QStringLiteral("LASTDAY"), 32 },
    };
    // Only Latin letters are upper-cased, so abs and Abs both find 15. An unlisted name gives 0,
    // which no entry uses.
    const auto found = table.find(FormulaText::LatinUpper(name));
    return found == table.end() ? 0 : found->second;
}

bool TakesSeveralArguments(int code)
{
    // Codes 60 to 72, plus 226, travel on the argument stack. This range includes the four
    // aggregates and iff.
    return (code >= 60 && code <= 72) || code == 226;
}

bool IsAggregate(int code)
{
    // These are maxval, minval, sumval and avgval, which evaluateCall reduces before any minimum
    // count is checked.
    return code >= 65 && code <= 68;
}

int MinimumArguments(int code)
{
    // Each count covers the highest argument that callWithArguments always reads for that code.
    // For example, iff and insert read args.at(2), so they need three. Optional trailing arguments
    // are read only when present.
    switch (code) {
    case 64: // replace
    case 69: // iff
    case 70: // insert
        return 3;
    case 60:
    case 61:
    case 62:
    case 63:
    case 71:
    case 72:
    case 226:
        return 2;
    default:
        return 1;
    }
}

KindRule KindOf(int code)
{
    // Codes listed explicitly take precedence. Codes not listed fall through to the ranges below.
    switch (code) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 44:
    case 62:
    case 72:
    case 197:
    case 198:
    case 200:
    case 201:
    case 203:
    case 210:
    case 211:
        return KindRule::Number;
    case 38:
    case 39:
    case 41:
    case 43:
    case 45:
    case 46:
    case 60:
    case 61:
    case 64:
    case 69:
    case 70:
    case 71:
    case 196:
    case 202:
    case 226:
        return KindRule::Text;
    case 9:
    case 42:
        return KindRule::FromValue;
    default:
        break;
    }
    // The ranges cover 10 to 35, 47 to 55 (not, the date parts and strtostamp), the aggregates 65
    // to 68, and 220 to 225, all of which give numbers.
    if ((code >= 10 && code <= 35) || (code >= 47 && code <= 55) || (code >= 65 && code <= 68)
        || (code >= 220 && code <= 225))
        return KindRule::Number;
    // The stamp formatters, codes 56 to 58, give text.
    if (code >= 56 && code <= 58)
        return KindRule::Text;
    // Keep leaves the node's kind unchanged.
    return KindRule::Keep;
}

} // namespace CalcFunctions
