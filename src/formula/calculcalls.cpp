/*
 * Evaluates calls that take several arguments. Before the argument list is evaluated, the call's
 * code and a marker are pushed on the shared argument stack and the context is set to Several.
 * Evaluating the comma chain pushes the later arguments beneath the code and marker, and the first
 * argument's value is then inserted just under them. After the stacked code is checked, every
 * value above the next marker is collected and passed either to aggregate or to callWithArguments.
 */
#include "formula/calculrun.h"

#include "formula/calculfunctiontable.h"
#include "formula/textutil.h"

#include <algorithm>

using namespace FormulaText;

namespace {
const QString Marker = QStringLiteral("[!!!]");
}

// Calls with several arguments: the code and a marker go on the argument
// stack, every "," of the argument list puts its right-hand value under them,
// and the list's own value (the first argument) follows last.
QString TCalculRun::evaluateCall(TCalcNode *node)
{
    const int code = node->code;
    m_arguments.append(QString::number(code));
    m_arguments.append(Marker);
    m_contexts.append(CallContext::Several);
    const QString first = evaluate(node->first);
    m_contexts.removeLast();
    setKind(node);

    // Fewer than two entries means the code and marker pushed above are no longer there, which is
    // an internal fault.
    if (m_arguments.size() < 2)
        throw ECalcFault();
    // Putting the first argument just under the code and marker means that, once those two are
    // popped, popping toward the marker yields the first argument before the others.
    m_arguments.insert(m_arguments.size() - 2, first);
    bool known = false;
    // The code found on the stack is checked, so a stack that is out of step with this call fails
    // instead of mixing arguments.
    const int stackedCode = m_arguments.at(m_arguments.size() - 2).toInt(&known);
    if (!known || !CalcFunctions::TakesSeveralArguments(stackedCode))
        Fail(QStringLiteral("Внутренняя ошибка, функция с параметрами"));
    if (Failed())
        return {};
    m_arguments.removeLast();
    m_arguments.removeLast();

    // This call's values lie above the next marker. All of them are taken, so
    // surplus arguments never leak into an enclosing call.
    QStringList args;
    while (!m_arguments.isEmpty() && m_arguments.last() != Marker)
        args.append(m_arguments.takeLast());

    // Aggregates accept any count of one or more arguments, and every argument is converted to a
    // number first.
    if (CalcFunctions::IsAggregate(code)) {
        if (args.isEmpty()) {
            Fail(QStringLiteral("Ошибка, не хватает параметров"));
            return {};
        }
        QVector<double> values;
        values.reserve(args.size());
        for (const QString &arg : std::as_const(args))
            values.append(number(arg));
        return aggregate(code, values);
    }
    // Other functions use at most five arguments. Any extras are dropped, and blanks are trimmed
    // from each argument kept.
    if (args.size() > 5)
        args = args.mid(0, 5);
    for (QString &arg : args)
        arg = TrimBlanks(arg);
    // The minimum counts come from the function table: replace needs three arguments, copy needs
    // two.
    if (args.size() < CalcFunctions::MinimumArguments(code)) {
        Fail(QStringLiteral("Не хватает параметров"));
        return {};
    }
    return callWithArguments(code, args);
}

// Codes 65 and 66 pick the maximum and the minimum. 67 sums the values, and 68 divides the sum by
// the count, so avgval(2, 4, 9) gives 15 / 3 = 5. values is never empty here, because evaluateCall
// rejects an empty list.
QString TCalculRun::aggregate(int code, const QVector<double> &values)
{
    switch (code) {
    case 65:
        return format(*std::max_element(values.cbegin(), values.cend()));
    case 66:
        return format(*std::min_element(values.cbegin(), values.cend()));
    default:
        break;
    }
    double sum = 0;
    for (double v : values)
        sum += v;
    return format(code == 68 ? sum / double(values.size()) : sum);
}

QString TCalculRun::callWithArguments(int code, const QStringList &args)
{
    const QString &s = args.at(0);
    const qint64 length = s.size();
    switch (code) {
    // Positions are 1-based. For example, copy("abcdef", 2, 3) becomes mid(1, 3) = "bcd". A start
    // past the end, or a count below one, gives an empty text.
    case 60: { // copy(s, from [, count])
        qint64 from = integer(args.at(1));
        const qint64 count = args.size() > 2 ? integer(args.at(2)) : length;
        if (length < from || count < 1)
            return {};
        from = std::max<qint64>(from, 1);
        return s.mid(from - 1, qsizetype(std::min(count, length)));
    }
    case 61: { // copyto(s, from [, to])
        qint64 from = integer(args.at(1));
        const qint64 to = args.size() > 2 ? integer(args.at(2)) : length;
        if (!(length >= from && to >= from))
            return {};
        // copyto(s, 2, 4) becomes a count of 4 - 2 + 1 = 3 and is then cut the same way as copy.
        const qint64 count = to - from + 1;
        from = std::max<qint64>(from, 1);
        return s.mid(from - 1, qsizetype(std::min(count, length)));
    }
    case 62: { // pos(sub, s)
        const QString &where = args.at(1);
        // The first argument is the text searched for, and an empty one gives 0. Otherwise
        // indexOf's -1 for "not found" becomes 0, and a match at index 2 becomes 3.
        if (s.isEmpty())
            return QStringLiteral("0");
        return QString::number(where.indexOf(s) + 1);
    }
    case 63: { // delete(s, from [, count])
        const qint64 from = integer(args.at(1));
        const qint64 count = args.size() > 2 ? integer(args.at(2)) : length;
        // Text is removed only when the start lies in 1..length and the count is positive.
        // Otherwise s is returned unchanged.
        if (length >= from && count > 0 && from >= 1) {
            QString result = s;
            result.remove(from - 1, qsizetype(std::min(count, length)));
            return result;
        }
        return s;
    }
    case 64: { // replace(s, old, new [, all [, nocase]])
        // Both flags are on when omitted. When they are given, only the value 1 turns them on.
        const bool all = args.size() > 3 ? integer(args.at(3)) == 1 : true;
        const bool noCase = args.size() > 4 ? integer(args.at(4)) == 1 : true;
        return CalcOperations::Replace(s, args.at(1), args.at(2), all, noCase);
    }
    case 70: { // insert(s, sub, at)
        const QString &sub = args.at(1);
        // The position is clamped into 1..length+1, so inserting at 0 prepends and a large
        // position appends.
        const qint64 at = std::clamp<qint64>(integer(args.at(2)), 1, length + 1);
        if (s.isEmpty())
            return sub;
        CalcOperations::CheckLength(s.size() + sub.size());
        QString result = s;
        result.insert(at - 1, sub);
        return result;
    }
    case 226: { // prefix(n, s) or prefix(n, c, s)
        const qint64 n = integer(args.at(0));
        const QString pad = args.size() > 2 ? args.at(1) : QString();
        const QString &text = args.size() > 2 ? args.at(2) : args.at(1);
        // The width is capped at 255. The pad character is the first character of the optional
        // middle argument, or a blank when that argument is absent or empty.
        return PadLeft(int(std::min<qint64>(n, 255)), pad.isEmpty() ? QLatin1Char(' ') : pad.at(0), text);
    }
    case 71: { // numbase(n, base)
        const qint64 n = integer(args.at(0));
        // A base outside 2..16 is clamped to the nearest bound, so a base of 20 is read as 16.
        const int base = int(std::clamp<qint64>(integer(args.at(1)), 2, 16));
        return IntToBase(int(n), base);
    }
    case 72: { // basenum(s, base)
        const int base = int(std::clamp<qint64>(integer(args.at(1)), 2, 16));
        const int value = BaseToInt(s, base);
        // A converted value below 1 gives an empty text.
        return value < 1 ? QString() : QString::number(value);
    }
    case 69: // iff(c, a, b)
        // Only a condition whose integer value is exactly 1 selects the second argument. Any other
        // value selects the third.
        return integer(s) == 1 ? args.at(1) : args.at(2);
    default:
        break;
    }
    Fail(QStringLiteral("Внутренняя ошибка, функция с параметрами"));
    return {};
}
