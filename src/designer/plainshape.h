#pragma once

#include <QColor>
#include <QWidget>

// A plain rectangle on a page that is not a template element: the margin
// frame that shows the printable area.
class TPlainShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(Qt::PenStyle PenStyle READ PenStyle WRITE SetPenStyle)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)

public:
    explicit TPlainShape(QWidget *parent = nullptr);

    QColor PenColor() const { return m_penColor; }
    void SetPenColor(const QColor &color);
    Qt::PenStyle PenStyle() const { return m_penStyle; }
    void SetPenStyle(Qt::PenStyle style);
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_penColor = Qt::black;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    int m_penWidth = 1;
};
