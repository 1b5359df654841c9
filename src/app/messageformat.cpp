/*
 * Implements a printf-like formatter for message texts that checks each argument's type against
 * its directive and throws EFormatError, naming the whole format, on any mismatch.
 * FormatMessageText copies plain characters and turns "%%" into "%". For every other "%",
 * ParseDirective reads the flag, width, precision and type, and the next argument goes to the
 * integer, real or text formatter, with Pad applying the width last. Arguments left over after the
 * format ends are ignored.
 */
#include "app/messageformat.h"

#include <QLocale>

EFormatError::EFormatError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString EFormatError::Message() const
{
    // what() holds the message as UTF-8 from toStdString, so decoding it back gives the original
    // text.
    return QString::fromStdString(what());
}

namespace {

[[noreturn]] void Fail(const QString &format)
{
    throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

bool IsIntegral(const QVariant &value)
{
    // Only these exact types pass; a double or the string "5" for %d is rejected rather than
    // converted.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool IsReal(const QVariant &value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

bool IsText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QChar
        || value.typeId() == QMetaType::QByteArray;
}

struct Directive
{
    bool leftJustify = false;
    int width = -1;
    int precision = -1;
    QChar type;
};

QString Pad(const QString &text, const Directive &d)
{
    // A width never truncates; text already as long as the width is returned unchanged.
    if (d.width <= text.size())
        return text;
    return d.leftJustify ? text.leftJustified(d.width) : text.rightJustified(d.width);
}

QString FormatInteger(const QVariant &value, const Directive &d)
{
    QString digits;
    bool negative = false;
    const char type = d.type.toLower().toLatin1();
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong
        || value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::UShort) {
        digits = QString::number(value.toULongLong(), type == 'x' ? 16 : 10);
    } else {
        const qlonglong n = value.toLongLong();
        if (type == 'x') {
            digits = QString::number(static_cast<qulonglong>(n), 16);
        } else if (type == 'u') {
            // Signed values under %u are cut to 32 bits, so -1 prints as 4294967295; under %x they
            // use all 64 bits.
            digits = QString::number(static_cast<quint32>(n));
        } else {
            negative = n < 0;
            // The magnitude is negated as unsigned so the smallest long long does not overflow.
            digits = QString::number(n < 0 ? -static_cast<qulonglong>(n) : static_cast<qulonglong>(n));
        }
    }
    // type is already lower-case, so hex digits come out upper-case for %x as well as %X.
    if (d.type == QLatin1Char('X') || type == 'x')
        digits = digits.toUpper();
    // Zeros are added before the sign; e.g. %.4d of -7 gives "-0007".
    if (d.precision > digits.size())
        digits = digits.rightJustified(d.precision, QLatin1Char('0'));
    return Pad(negative ? QLatin1Char('-') + digits : digits, d);
}

QString FormatReal(double value, const Directive &d)
{
    const QLocale locale;
    const char type = d.type.toLower().toLatin1();
    QString text;
    switch (type) {
    case 'f':
        text = locale.toString(value, 'f', d.precision < 0 ? 2 : d.precision);
        // %f drops the locale's group separators while %n keeps them; both default to 2 decimals.
        text.remove(locale.groupSeparator());
        break;
    case 'n':
        text = locale.toString(value, 'f', d.precision < 0 ? 2 : d.precision);
        break;
    case 'e':
        // The precision counts significant digits, so one fewer is passed as digits after the
        // point.
        text = locale.toString(value, 'e', d.precision < 0 ? 14 : qMax(0, d.precision - 1));
        break;
    default: // g
        text = locale.toString(value, 'g', d.precision < 0 ? 15 : d.precision);
        text.remove(locale.groupSeparator());
        break;
    }
    return Pad(text, d);
}

// Reads "[-][width][.precision]type" starting after the "%"; returns the
// position just past the type character.
qsizetype ParseDirective(const QString &format, qsizetype pos, Directive &d)
{
    const auto readNumber = [&](int &into) {
        if (pos < format.size() && format.at(pos) == QLatin1Char('*'))
            Fail(format); // widths from arguments are not supported
        // n stays -1 when no digit follows; e.g. "%-8.3s" reads width 8 and precision 3, and a
        // bare "." is turned into precision 0 below.
        int n = -1;
        while (pos < format.size() && format.at(pos).isDigit()) {
            n = qMax(n, 0) * 10 + format.at(pos).digitValue();
            if (n > 100000)
                Fail(format);
            ++pos;
        }
        into = n;
    };
    if (pos < format.size() && format.at(pos) == QLatin1Char('-')) {
        d.leftJustify = true;
        ++pos;
    }
    readNumber(d.width);
    if (pos < format.size() && format.at(pos) == QLatin1Char('.')) {
        ++pos;
        readNumber(d.precision);
        d.precision = qMax(d.precision, 0);
    }
    // A "%" at the end of the format, or one followed only by a flag and digits such as "%5", has
    // no type and fails.
    if (pos >= format.size())
        Fail(format);
    d.type = format.at(pos);
    return pos + 1;
}

} // namespace

QString FormatMessageText(const QString &format, const QVariantList &arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype argIndex = 0;
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format.at(pos);
        if (c != QLatin1Char('%')) {
            result += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format.at(pos + 1) == QLatin1Char('%')) {
            result += QLatin1Char('%');
            pos += 2;
            continue;
        }
        Directive d;
        pos = ParseDirective(format, pos + 1, d);
        // Each directive takes the next argument in order; too few arguments fail.
        if (argIndex >= arguments.size())
            Fail(format);
        const QVariant &arg = arguments.at(argIndex++);
        switch (d.type.toLower().toLatin1()) {
        case 'd':
        case 'u':
        case 'x':
            if (!IsIntegral(arg))
                Fail(format);
            result += FormatInteger(arg, d);
            break;
        case 'f':
        case 'e':
        case 'g':
        case 'n':
            if (!IsReal(arg))
                Fail(format);
            result += FormatReal(arg.toDouble(), d);
            break;
        case 's': {
            if (!IsText(arg))
                Fail(format);
            QString text = arg.toString();
            // For %s the precision is a maximum length; e.g. %.3s of "abcdef" gives "abc".
            if (d.precision >= 0)
                text.truncate(d.precision);
            result += Pad(text, d);
            break;
        }
        default:
            Fail(format);
        }
    }
    return result;
}
