/*
 * Converts numbers, booleans and colours between their values and the text of template files. Each
 * formatter writes one fixed form. Each parser trims its input, sets the caller's ok flag and
 * returns 0 or false on failure, so callers test ok rather than the value. ParseReal tries an
 * exact reader of short plain decimals before the general conversion, and ParseBool falls back to
 * ParseInteger.
 */
#include "document/valueforms.h"

#include <cmath>
#include <limits>

namespace ValueForms {

QString FormatReal(double value)
{
    // Negative zero compares equal to 0.0, so it is also written as "0".
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    // d.dddddddddddddde±x: fifteen significant digits, correctly rounded.
    const QString scientific = QString::number(value, 'e', 14);
    const qsizetype ePos = scientific.indexOf(QLatin1Char('e'));
    QString digits;
    bool negative = false;
    // Keeps only the sign and the mantissa digits, dropping the point: 10.5 gives
    // "1.05000000000000e+01", so the digits "105000000000000" and the exponent 1.
    for (qsizetype i = 0; i < ePos; ++i) {
        const QChar c = scientific.at(i);
        if (c == QLatin1Char('-'))
            negative = true;
        else if (c.isDigit())
            digits += c;
    }
    const int exponent = scientific.mid(ePos + 1).toInt();
    // Trailing zeros go, so "105000000000000" becomes "105". Rounding to fifteen digits first
    // turns 0.1 + 0.2 into "3.00000000000000e-01" and so into 0.3.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString result = negative ? QStringLiteral("-") : QString();
    // Exponent form is used for exponents outside -5..14: 1.5e20 gives the digits "15" and
    // "1.5E20", and 1e-6 gives "1E-6".
    if (exponent < -5 || exponent >= 15) {
        result += digits.at(0);
        if (digits.size() > 1)
            result += QLatin1Char('.') + QStringView(digits).mid(1);
        result += QLatin1Char('E') + QString::number(exponent);
        return result;
    }
    if (exponent >= 0) {
        const qsizetype intDigits = exponent + 1;
        // When there are fewer digits than integer places, zeros pad the end: 1200 has the digits
        // "12" and exponent 3, so four places and "1200".
        if (digits.size() <= intDigits)
            return result + digits + QString(intDigits - digits.size(), QLatin1Char('0'));
        // Otherwise the point goes after exponent + 1 digits: "105" with exponent 1 gives "10.5".
        return result + QStringView(digits).left(intDigits) + QLatin1Char('.')
            + QStringView(digits).mid(intDigits);
    }
    // For magnitudes below one, 0.012 has exponent -2, so one zero follows "0." and then "12".
    return result + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
}

QString FormatHexColour(qint32 colour)
{
    // The cast to unsigned makes a negative value print its 32-bit pattern: -1 gives FFFFFFFF.
    return QStringLiteral("%1").arg(quint32(colour), 8, 16, QLatin1Char('0')).toUpper();
}

bool IsBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

qint64 ParseInteger(QStringView text, bool *ok)
{
    text = text.trimmed();
    *ok = false;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text, or a sign with no digits, fails.
    if (i >= text.size())
        return 0;
    // Accumulate negatively so that the most negative value still fits.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const int digit = c - u'0';
        // value * 10 - digit must stay at or above the lowest value. Division truncates towards
        // zero, so this bound is exact: "-9223372036854775808" is read, and any larger magnitude
        // fails.
        if (value < (lowest + digit) / 10)
            return 0;
        value = value * 10 - digit;
    }
    // The lowest value has no positive counterpart, so "9223372036854775808" without a minus fails
    // here.
    if (!negative) {
        if (value == lowest)
            return 0;
        value = -value;
    }
    *ok = true;
    return value;
}

namespace {

    // A plain decimal of at most 15 digits ("-12,5", "210.25") read exactly: the
    // digits make an integer below 2^53 and the power of ten dividing it is exact
    // too, so the one rounding of the division gives the double the general
    // conversion gives. Anything else is left to that.
    bool ParsePlainReal(QStringView text, double *value)
    {
        // Sixteen powers cover every count of decimals, because at most fifteen digits are read.
        static constexpr double Powers[]
            = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
        qsizetype i = 0;
        const qsizetype n = text.size();
        const bool negative = n > 0 && text[0] == QLatin1Char('-');
        if (negative)
            ++i;
        const qsizetype first = i;
        qint64 digits = 0;
        int count = 0;
        int decimals = 0;
        bool point = false;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c >= u'0' && c <= u'9') {
                if (++count > 15)
                    return false;
                digits = digits * 10 + (c - u'0');
                decimals += point;
            } else if ((c == u'.' || c == u',') && !point && i > first) {
                point = true;
            } else {
                return false;
            }
        }
        // Digits on both sides of any point, and no leading zero before another digit.
        if (count == 0 || (point && decimals == 0)
            || (text[first] == QLatin1Char('0') && n > first + 1 && text[first + 1] != QLatin1Char('.')
                && text[first + 1] != QLatin1Char(',')))
            return false;
        // "-12,5" gives the digits 125 and one decimal, so 125 / 10, and then the sign.
        const double magnitude = double(digits) / Powers[decimals];
        *value = negative ? -magnitude : magnitude;
        return true;
    }

} // namespace

double ParseReal(QStringView text, bool *ok)
{
    double plain = 0;
    if (ParsePlainReal(text.trimmed(), &plain)) {
        *ok = true;
        return plain;
    }
    QString normal = text.trimmed().toString();
    // Every comma becomes a point, so "1,234.5" turns into "1.234.5" and the conversion fails.
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    *ok = false;
    if (normal.isEmpty())
        return 0.0;
    for (const QChar c : normal) {
        // Only plain decimal forms; no "inf", "nan" or hexadecimal.
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
                || c == QLatin1Char('e') || c == QLatin1Char('E')))
            return 0.0;
    }
    bool converted = false;
    const double value = normal.toDouble(&converted);
    // An exponent too large for a double, such as 1e400, fails here.
    if (!converted || !std::isfinite(value))
        return 0.0;
    *ok = true;
    return value;
}

bool ParseBool(QStringView text, bool *ok)
{
    text = text.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        *ok = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *ok = true;
        return false;
    }
    // Any other text is read as an integer: "2" gives true, "0" gives false, and "yes" fails with
    // false.
    return ParseInteger(text, ok) != 0;
}

qint32 ParseHexColour(QStringView text, bool *ok)
{
    text = text.trimmed();
    *ok = false;
    // Sixteen hex digits fill the 64-bit accumulator, so the accepted text cannot overflow it. A
    // "#" or "0x" prefix is not a digit and fails.
    if (text.isEmpty() || text.size() > 16)
        return 0;
    quint64 value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit = 0;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return 0;
        value = value * 16 + quint64(digit);
    }
    *ok = true;
    // Only the low 32 bits are kept: "1FFFFFFFF" gives 0xFFFFFFFF, which is -1.
    return qint32(quint32(value));
}

} // namespace ValueForms
