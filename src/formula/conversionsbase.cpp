/*
 * Converts integers to and from digit texts in bases 2 to 16, and left-pads texts to at most 255
 * characters.
 */
#include "formula/conversions.h"

#include "formula/textutil.h"

#include <cmath>

QString IntToBase(int n, int base)
{
    if (base < 2 || base > 16)
        return {};
    static const char digits[] = "0123456789ABCDEF";
    // A negative number gives the digits of its 32-bit two's complement.
    quint32 value = quint32(n);
    QString reversed;
    do {
        // Digits come out lowest first and are reversed at the end. The do-while gives "0" for 0,
        // and 32 digits cover base 2, so IntToBase(-1, 16) is "FFFFFFFF".
        reversed += QLatin1Char(digits[value % quint32(base)]);
        value /= quint32(base);
    } while (value != 0 && reversed.size() < 32);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

int BaseToInt(const QString &text, int base)
{
    if (base < 2 || base > 16)
        return -1;
    const QString s = FormulaText::LatinUpper(text);
    qsizetype start = 0;
    // Leading zeros are skipped, so an empty or all-zero text gives 0.
    while (start < s.size() && s.at(start) == QLatin1Char('0'))
        ++start;
    quint64 sum = 0;
    for (qsizetype place = 0; place < s.size() - start; ++place) {
        const char16_t c = s.at(s.size() - 1 - place).unicode();
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        // Each power goes through a real number, as the stored texts were made.
        const double power = std::pow(double(base), double(place)) + 0.1;
        if (!(power < 9223372036854775807.0))
            return -1;
        sum += quint64(digit) * quint64(qint64(power));
    }
    // Only the low 32 bits of the sum are kept, read as a signed int.
    return int(quint32(sum & 0xFFFFFFFFu));
}

QString PadLeft(int n, QChar pad, const QString &text)
{
    // A length above 255 is capped before padding, and a longer input is cut to 255 characters.
    const int length = qMin(n, 255);
    QString result = text;
    if (result.size() < length)
        result.prepend(QString(length - result.size(), pad));
    if (result.size() > 255)
        result.truncate(255);
    return result;
}
