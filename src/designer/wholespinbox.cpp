#include "designer/wholespinbox.h"

#include "core/decimaltext.h"
#include "designer/decimalspinbox.h"

#include <cmath>

TWholeSpinBox::TWholeSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

QValidator::State TWholeSpinBox::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    QString bare = input;
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    bare = bare.trimmed();
    if (bare.isEmpty() || bare == QLatin1String("-"))
        return bare == QLatin1String("-") && minimum() >= 0 ? QValidator::Invalid : QValidator::Intermediate;
    const std::optional<double> value = DecimalText::Parse(bare);
    if (!value || bare.contains(QLatin1Char(',')) || bare.contains(QLatin1Char('.'))) {
        // Kept as typed and said, never read on: refusing the mark alone
        // would make "12,5" into 125. Leaving the box brings the last
        // number back.
        m_refusal = value ? QStringLiteral("Здесь вводится целое число: «%1» не подходит.").arg(bare)
                          : DecimalText::RefusalMessage(bare);
        TDecimalSpinBox::ShowRefusal(const_cast<TWholeSpinBox *>(this), m_refusal);
        return QValidator::Intermediate;
    }
    if (*value >= minimum() && *value <= maximum())
        return QValidator::Acceptable;
    // A start that more digits cannot bring into range is refused at the key.
    return (*value >= 0 && *value > maximum()) || (*value < 0 && *value < minimum())
        ? QValidator::Invalid
        : QValidator::Intermediate;
}

int TWholeSpinBox::valueFromText(const QString &text) const
{
    QString bare = text;
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    const std::optional<double> value = DecimalText::Parse(bare);
    return value ? int(std::lround(*value)) : this->value();
}

void TWholeSpinBox::fixup(QString &input) const
{
    Q_UNUSED(input);
}
