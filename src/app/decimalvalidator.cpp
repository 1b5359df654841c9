#include "app/decimalvalidator.h"

#include <QLocale>

TDecimalValidator::TDecimalValidator(double minimum, double maximum, int decimals, QObject *parent)
    : QValidator(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_decimals(decimals)
{
}

double TDecimalValidator::Parse(const QString &text, bool *ok)
{
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only digits, one mark and a leading minus: "1e5" or "0x10" are no
    // amounts anybody types into a millimetre field.
    bool seenMark = false;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == QLatin1Char('-') && i == 0)
            continue;
        if (c == QLatin1Char('.') && !seenMark) {
            seenMark = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127) {
            *ok = false;
            return 0.0;
        }
    }
    return QLocale::c().toDouble(plain, ok);
}

QValidator::State TDecimalValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(",")
        || text == QLatin1String("."))
        return m_minimum < 0 || text != QLatin1String("-") ? Intermediate : Invalid;
    bool ok = false;
    const double value = Parse(text, &ok);
    if (!ok)
        return Invalid;
    const qsizetype mark = qMax(text.indexOf(QLatin1Char(',')), text.indexOf(QLatin1Char('.')));
    if (mark >= 0 && text.size() - mark - 1 > m_decimals)
        return Invalid;
    if (value < 0 && m_minimum >= 0)
        return Invalid;
    if (value > m_maximum || value < m_minimum)
        // A start that more digits cannot bring into range is refused.
        return (value >= 0 && value > m_maximum) || (value < 0 && value < m_minimum) ? Invalid : Intermediate;
    return Acceptable;
}
