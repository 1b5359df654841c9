/*
 * Reads decimal amounts typed with a comma or a point, and words the refusal of anything else.
 */
#include "core/decimaltext.h"

#include <QLocale>

#include <cmath>

namespace DecimalText {

std::optional<double> Parse(const QString &text)
{
    QString plain = text.trimmed();
    // Traced: " -12,5 " becomes "-12.5", passes the check and gives -12.5; "1.2.3" fails at its
    // second point, and "-" or "." alone has no digit.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only digits, one mark and a leading minus: "1e5" or "0x10" are no
    // amounts anybody types into a millimetre field.
    bool seenMark = false;
    bool seenDigit = false;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == QLatin1Char('-') && i == 0)
            continue;
        if (c == QLatin1Char('.') && !seenMark) {
            seenMark = true;
            continue;
        }
        // isDigit also accepts digits of other scripts, which the check against 127 refuses.
        if (c.unicode() > 127 || !c.isDigit())
            return std::nullopt;
        seenDigit = true;
    }
    if (!seenDigit)
        return std::nullopt;
    bool ok = false;
    // The C locale reads the point as the decimal mark whatever the user's locale.
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString RefusalMessage(const QString &text)
{
    return QStringLiteral("«%1» — не число. Введите число цифрами, дробную часть — после запятой или точки "
                          "(например, 12,5).")
        .arg(text.trimmed());
}

} // namespace DecimalText
