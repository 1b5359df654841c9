#pragma once

#include <QWidget>

#include <functional>

// The margin of a text editor that shows the line numbers. The editor says
// how wide it is and paints the numbers; the margin only places them.
class TLineNumberArea : public QWidget
{
    Q_OBJECT

public:
    TLineNumberArea(QWidget *editor, std::function<int()> width, std::function<void(QPaintEvent *)> paint);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<int()> m_width;
    std::function<void(QPaintEvent *)> m_paint;
};
