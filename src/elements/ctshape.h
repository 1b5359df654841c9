#pragma once

#include "elements/ctcontrol.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"

// A rectangle, square, rounded rectangle or square, ellipse or circle drawn
// with the element's own pen and brush.
class TctShape : public TctControl
{
    Q_OBJECT
    Q_PROPERTY(Ct::TShapeType Shape READ Shape WRITE SetShape)
    Q_PROPERTY(int BrushColor READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(Ct::TBrushStyle BrushStyle READ BrushStyle WRITE SetBrushStyle)
    Q_PROPERTY(int PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(Ct::TPenStyle PenStyle READ PenStyle WRITE SetPenStyle)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)

public:
    explicit TctShape(QWidget *parent = nullptr);

    Ct::TShapeType Shape() const { return m_shape; }
    void SetShape(Ct::TShapeType shape);
    int BrushColor() const { return m_brushColor; }
    void SetBrushColor(int color);
    Ct::TBrushStyle BrushStyle() const { return m_brushStyle; }
    void SetBrushStyle(Ct::TBrushStyle style);
    int PenColor() const { return m_penColor; }
    void SetPenColor(int color);
    Ct::TPenStyle PenStyle() const { return m_penStyle; }
    void SetPenStyle(Ct::TPenStyle style);
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int width); // negative widths are refused

    // Outline rectangle (left, top, width, height before the platform's
    // exclusive right/bottom edge) for a pen width and shape; exposed for tests.
    static QRect ShapeRect(int width, int height, int penWidth, Ct::TShapeType shape);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ct::TShapeType m_shape = Ct::stRectangle;
    qint32 m_brushColor = ElementColor::clWhite;
    Ct::TBrushStyle m_brushStyle = Ct::bsSolid;
    qint32 m_penColor = ElementColor::clBlack;
    Ct::TPenStyle m_penStyle = Ct::psSolid;
    int m_penWidth = 1;
};
