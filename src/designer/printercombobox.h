#pragma once

#include <QComboBox>

// The printer list of the page set-up: every item, and the closed box when
// it shows a name, is the printer picture followed by the printer name, on
// the window colour or the highlight when selected; items are 18 pixels high.
class TPrinterComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int ItemHeight = 18;

    explicit TPrinterComboBox(QWidget *parent = nullptr);

    // cbPrintersPropertiesDrawItem: one item in its rectangle.
    static void DrawItem(QPainter &painter, const QRect &rect, const QString &name, bool selected,
        bool focused, const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;
};
