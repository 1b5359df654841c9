/*
 * Converts between number texts and doubles for the formula language: ParseNumber checks the whole
 * text against the number shape by hand before handing it to std::from_chars, and FormatNumber
 * writes values back without superfluous decimals or a negative zero.
 */
#include "formula/calculnumbers.h"

#include "formula/textutil.h"

#include <charconv>
#include <cmath>

namespace CalcNumbers {

static bool isDigitAt(const QString &s, qsizetype i)
{
    return i < s.size() && FormulaText::IsAsciiDigit(s.at(i));
}

bool ParseNumber(const QString &text, double *value)
{
    QString s = FormulaText::TrimBlanks(text);
    // Every comma becomes a point, so "1,5" reads as 1.5 and "1,000" as 1.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    bool digits = false;
    while (isDigitAt(s, i)) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigitAt(s, i)) {
            ++i;
            digits = true;
        }
    }
    // There must be a digit before or after the point: ".5" and "5." pass, "." fails.
    if (!digits)
        return false;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            ++i;
        if (!isDigitAt(s, i))
            return false;
        while (isDigitAt(s, i))
            ++i;
    }
    if (i != s.size())
        return false;
    // The text is plain ASCII by now; read it without locale machinery.
    QByteArray latin = s.toLatin1();
    const char *begin = latin.constData();
    // std::from_chars accepts a leading "-" but not a "+", so the sign is skipped here.
    if (*begin == '+')
        ++begin;
    double v = 0;
    const auto [end, error] = std::from_chars(begin, latin.constData() + latin.size(), v);
    if (error != std::errc() || end != latin.constData() + latin.size() || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

QString FormatNumber(double value)
{
    // Whole numbers of ordinary size need no decimals at all.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Example: 2.5 gives "2.500000000000" and the loop stops at "2.5"; 1e15 is whole but too large
    // for the first branch, keeps "1000000000000000.0" and then loses the ".0".
    QString s = QString::number(value, 'f', 12);
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char('0') && s.at(end - 2) != QLatin1Char('.'))
        --end;
    s.truncate(end);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    // A value that rounds to zero is written without its sign.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

} // namespace CalcNumbers
