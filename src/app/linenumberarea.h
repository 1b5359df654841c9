#pragma once

#include <QWidget>

class TFormulaMemo;

// The margin of the formula editor that shows the line numbers.
class TLineNumberArea : public QWidget
{
    Q_OBJECT

public:
    explicit TLineNumberArea(TFormulaMemo *memo);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TFormulaMemo *m_memo;
};
