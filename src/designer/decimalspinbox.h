#pragma once

#include <QDoubleSpinBox>

// A spin box for millimetres and other amounts that reads "1,5" and "1.5"
// alike, whatever the locale. Text that is no number is refused with a
// message beside the box and never read as some other number; leaving the
// box then brings the last number back.
class TDecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TDecimalSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    // Nothing: the base class drops the locale's group separator, making "12,5" into 125.
    void fixup(QString &input) const override;
    double valueFromText(const QString &text) const override;

    // The last refusal shown (for the tests); empty when none was.
    QString Refusal() const { return m_refusal; }

    // Shows why typed text was refused, just below the editor.
    static void ShowRefusal(QWidget *editor, const QString &message);

private:
    QString Bare(const QString &text) const;
    mutable QString m_refusal;
};
