#pragma once

#include <QValidator>

// Decimal numbers as people type them here: "," or "." before the fraction,
// whatever the locale, within a range and a number of fraction digits.
class TDecimalValidator : public QValidator
{
    Q_OBJECT

public:
    TDecimalValidator(double minimum, double maximum, int decimals, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    // The number of a text with "," or "." as decimal mark; ok false when it
    // is none (an empty text included).
    static double Parse(const QString &text, bool *ok);

private:
    double m_minimum;
    double m_maximum;
    int m_decimals;
};
