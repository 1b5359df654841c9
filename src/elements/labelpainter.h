#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// How a label draws its caption: alignment, word wrap, accelerator marks,
// vertical layout, rotation and offsets, and the embossed look when disabled.
namespace LabelPainter {

struct Look
{
    QString caption;
    QFont font;
    QColor fontColor;
    QColor color;
    bool transparent = false;
    bool wordWrap = false;
    int alignment = 0; // TAlignment ordinal
    int layout = 0; // TTextLayout ordinal
    int angle = 0; // 0..359
    double cosAngle = 1.0;
    double sinAngle = 0.0;
    int offsetX = 0;
    int offsetY = 0;
    bool enabled = true;
    QColor disabledHighlight; // first, moved by (1, 1)
    QColor disabledShadow; // then at the text position
};

// Size and text origin of a rotated caption of w x h pixels.
struct RotatedBox
{
    int width = 0;
    int height = 0;
    QPoint origin; // where the text starts, relative to the box
};
RotatedBox RotatedTextBox(int textWidth, int textHeight, int angle, double cosAngle, double sinAngle);

// Where a rotated caption starts in the client rectangle: the box, limited to
// the rectangle's right and bottom, aligned and laid out in it, then moved
// by its text origin (offsets not included).
QPoint RotatedTextStart(const QRect &clientRect, const RotatedBox &box, int alignment, int layout);

// Text flags of the caption (tabs expanded, accelerators, alignment, wrap);
// without allowWrap the caption is one line, as rotated captions are.
int TextFlags(const Look &look, bool allowWrap);

// The font captions are measured and drawn with: unhinted, so that hinting
// (which differs between platform plugins) changes no size.
QFont TextFont(const QFont &font);

// Size the caption needs within the given width (word wrap keeps the width).
QSize TextExtent(const Look &look, int width);

void Paint(QPainter &painter, const QRect &clientRect, const Look &look);

} // namespace LabelPainter
