/*
 * Evaluates one-argument functions. The argument is evaluated in the Single context, and the
 * node's result kind is set from the function table. The code then selects either a text operation
 * on the argument as a string or, if none matches, a numeric operation on its number value. eval
 * runs a nested evaluator, and any code not handled here fails with an internal-error message.
 */
#include "formula/calculrun.h"

#include "formula/textutil.h"

#include <cmath>

using namespace FormulaText;

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString TCalculRun::evaluateFunction(TCalcNode *node)
{
    const int code = node->code;
    m_contexts.append(CallContext::Single);
    const QString s = evaluate(node->first);
    m_contexts.removeLast();
    setKind(node);
    // An error inside the argument stops evaluation here, so no function runs on a partial value.
    if (Failed())
        return {};

    switch (code) {
    // A value written as [formula] is unwrapped before evaluation. The nested result's kind then
    // replaces the kind setKind assigned, because eval's kind is taken from the value.
    case 42: { // eval
        QString formula = TrimBlanks(s);
        if (formula.startsWith(QLatin1Char('[')) && formula.endsWith(QLatin1Char(']')))
            formula = formula.mid(1, formula.size() - 2);
        TResultKind kind = TResultKind::Number;
        const QString value = nested(formula, &kind);
        node->kind = kind;
        return value;
    }
    case 29: // existvar
        return flag(Store().Exists(s));
    // The argument is evaluated a second time, and the name removed is taken from that second
    // result. Nothing is removed unless Exists found the first result.
    case 30: { // freevar
        if (!Store().Exists(s))
            return flag(false);
        m_contexts.append(CallContext::Single);
        const QString again = evaluate(node->first);
        m_contexts.removeLast();
        Store().Remove(again);
        return flag(true);
    }
    case 196: // string
        return s;
    case 35: // length
        return QString::number(s.size());
    case 41:
        return TrimBlanks(s);
    case 38:
        return TrimLeftBlanks(s);
    case 39:
        return TrimRightBlanks(s);
    case 45:
        return s.toUpper();
    case 46:
        return s.toLower();
    case 43: // char
        // Only the low 8 bits of the number are used, so char(321) reads 321 & 255 = 65.
        return QString(CharFromCp1251(int(integer(s) & 0xFF)));
    case 44: // ascii
        return s.isEmpty() ? QString() : QString::number(Cp1251Code(s.at(0)));
    case 198: // logic
        return flag(integer(s) >= 1);
    case 32: // lastday
        return QString::number(DaysInMonthOf(int(integer(s))));
    case 197: { // numeric
        QString cleaned = s;
        cleaned.remove(QLatin1Char(' '));
        cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
        return format(number(cleaned));
    }
    case 55: // strtostamp
        return format(ParseStampText(s));
    case 48:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54: {
        const StampParts p = SplitStamp(ParseStampText(s));
        // Codes 48 to 54 map in order to weekday, month, year, day, hour, minute and second, so
        // code 50 selects parts[2], the year.
        const int parts[] = { p.weekday, p.month, p.year, p.day, p.hour, p.minute, p.second };
        return QString::number(parts[code - 48]);
    }
    case 56:
        return FormatStampDate(number(s));
    case 57:
        return FormatStampTime(number(s));
    case 58:
        return FormatStamp(number(s));
    default:
        break;
    }

    // Every remaining code works on the argument's number value. If number() records a failure,
    // nothing is computed.
    const double x = number(s);
    if (Failed())
        return {};
    switch (code) {
    case 15:
        return format(std::fabs(x));
    case 17:
        return format(std::sqrt(x));
    case 18:
        return format(std::log(x));
    case 19:
        return format(std::exp(x));
    case 12:
        return format(std::sin(x));
    case 11:
        return format(std::cos(x));
    case 13:
        return format(std::tan(x));
    case 14: {
        // Cotangent, with the divide-by-near-zero rule of "/".
        const double t = std::tan(x);
        return std::fabs(t) < 1e-8 ? QStringLiteral("0") : format(1.0 / t);
    }
    case 20:
        return format(std::asin(x));
    case 21:
        return format(std::acos(x));
    case 22:
        return format(std::atan(x));
    case 23:
        // The arc cotangent is computed as pi/2 minus the arctangent.
        return format(1.57079632679489661923 - std::atan(x));
    case 24:
        return format((std::exp(x) - std::exp(-x)) / 2);
    case 25:
        return format((std::exp(x) + std::exp(-x)) / 2);
    case 26:
        return format((std::exp(x) - std::exp(-x)) / (std::exp(x) + std::exp(-x)));
    case 27:
        return format((std::exp(x) + std::exp(-x)) / (std::exp(x) - std::exp(-x)));
    case 16:
        // Sign has an uneven dead zone: values from -1e-7 up to 1e-8 count as zero.
        return x < -1e-7 ? QStringLiteral("-1") : x > 1e-8 ? QStringLiteral("1") : QStringLiteral("0");
    case 28:
        return flag(x >= 0);
    case 33:
        // frac and trunc both cut toward zero, so -2.75 gives -0.75 and -2.
        return format(x - std::trunc(x));
    case 34:
        return format(std::trunc(x));
    case 47:
        // not gives 1 for any value below 1, including 0.5, and gives 0 from 1 upward.
        return flag(!(x >= 1));
    default:
        break;
    }
    Fail(QStringLiteral("Код внутренней ошибки для оператора ") + QString::number(code));
    return {};
}
