/*
 * Reads spin box text through DecimalText rather than the locale. Bare strips the prefix, suffix
 * and spaces. validate judges the text Acceptable, Intermediate or Invalid and shows a tooltip
 * explaining any refusal. valueFromText parses the same bare text and falls back to the current
 * value when it cannot.
 */
#include "designer/decimalspinbox.h"

#include "core/decimaltext.h"

#include <QToolTip>

TDecimalSpinBox::TDecimalSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

QString TDecimalSpinBox::Bare(const QString &text) const
{
    QString bare = text;
    if (!prefix().isEmpty() && bare.startsWith(prefix()))
        bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    return bare.trimmed();
}

QValidator::State TDecimalSpinBox::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    const QString bare = Bare(input);
    // A lone sign or decimal mark is an unfinished number; a minus is refused outright only when
    // the minimum rules out negatives.
    if (bare.isEmpty() || bare == QLatin1String("-") || bare == QLatin1String(",")
        || bare == QLatin1String("."))
        return bare == QLatin1String("-") && minimum() >= 0 ? QValidator::Invalid : QValidator::Intermediate;
    if (!specialValueText().isEmpty() && bare == specialValueText())
        return QValidator::Acceptable;
    const std::optional<double> value = DecimalText::Parse(bare);
    if (!value) {
        // Kept as typed and said: refusing the key alone would let the next
        // digits make another number ("1,2,5" into 1,25). Leaving the box
        // brings the last number back.
        m_refusal = DecimalText::RefusalMessage(bare);
        ShowRefusal(const_cast<TDecimalSpinBox *>(this), m_refusal);
        return QValidator::Intermediate;
    }
    // The later of the two marks counts: with two decimals, "1,25" has mark 1 and 4-1-1 = 2 digits
    // after it and passes, while "1,256" has 3 and is refused.
    const qsizetype mark = qMax(bare.indexOf(QLatin1Char(',')), bare.indexOf(QLatin1Char('.')));
    if (mark >= 0 && bare.size() - mark - 1 > decimals()) {
        m_refusal = decimals() == 0 ? QStringLiteral("Здесь вводится целое число.")
                                    : QStringLiteral("После запятой — не больше %1 знаков.").arg(decimals());
        ShowRefusal(const_cast<TDecimalSpinBox *>(this), m_refusal);
        return QValidator::Invalid;
    }
    if (*value >= minimum() && *value <= maximum())
        return QValidator::Acceptable;
    // A start that more digits cannot bring into range is refused at the key.
    return (*value >= 0 && *value > maximum()) || (*value < 0 && *value < minimum())
        ? QValidator::Invalid
        : QValidator::Intermediate;
}

double TDecimalSpinBox::valueFromText(const QString &text) const
{
    const QString bare = Bare(text);
    if (!specialValueText().isEmpty() && bare == specialValueText())
        return minimum();
    return DecimalText::Parse(bare).value_or(value());
}

void TDecimalSpinBox::ShowRefusal(QWidget *editor, const QString &message)
{
    QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), message, editor);
}

void TDecimalSpinBox::fixup(QString &input) const
{
    Q_UNUSED(input);
}
