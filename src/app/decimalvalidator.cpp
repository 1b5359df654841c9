#include "app/decimalvalidator.h"

#include "core/decimaltext.h"

TDecimalValidator::TDecimalValidator(double minimum, double maximum, int decimals, QObject *parent)
    : QValidator(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_decimals(decimals)
{
}

double TDecimalValidator::Parse(const QString &text, bool *ok)
{
    const std::optional<double> value = DecimalText::Parse(text);
    *ok = value.has_value();
    return value.value_or(0.0);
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
    // Not refused key by key: the next digits would make another number
    // ("1,2,5" into 1,25). Such text is never taken as a value.
    if (!ok)
        return Intermediate;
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
