/*
 * Declares a line element whose colour, pen style, width and direction are properties that
 * painting reads. The defaults give a one-pixel solid black line along the top edge.
 */
#pragma once

#include "elements/ctcontrol.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"

// A straight line along an edge or a diagonal of the element's rectangle.
class TctLine : public TctControl
{
    Q_OBJECT
    Q_PROPERTY(int PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(Ct::TPenStyle PenStyle READ PenStyle WRITE SetPenStyle)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)
    Q_PROPERTY(Ct::TLineDirection LineDirection READ LineDirection WRITE SetLineDirection)

public:
    explicit TctLine(QWidget *parent = nullptr);

    int PenColor() const { return m_penColor; }
    void SetPenColor(int color);
    Ct::TPenStyle PenStyle() const { return m_penStyle; }
    void SetPenStyle(Ct::TPenStyle style);
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int width); // negative widths are refused
    Ct::TLineDirection LineDirection() const { return m_direction; }
    void SetLineDirection(Ct::TLineDirection direction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Holds an ElementColor value, kept as qint32 while the property reads and writes it as int.
    qint32 m_penColor = ElementColor::clBlack;
    Ct::TPenStyle m_penStyle = Ct::psSolid;
    int m_penWidth = 1;
    Ct::TLineDirection m_direction = Ct::ldLT2RT;
};
