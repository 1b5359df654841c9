#pragma once

#include <QSpinBox>

// A spin box of whole numbers (millimetres of the page, grid cells) that
// refuses "12,5" with a message, leaving the last number: read with the C
// locale's group separator it would be 125.
class TWholeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TWholeSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    // Nothing: the base class drops the locale's group separator, making "12,5" into 125.
    void fixup(QString &input) const override;
    int valueFromText(const QString &text) const override;

    // The last refusal shown (for the tests); empty when none was.
    QString Refusal() const { return m_refusal; }

private:
    mutable QString m_refusal;
};
