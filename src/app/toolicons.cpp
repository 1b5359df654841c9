/*
 * Draws every toolbar icon in code rather than loading image files. ToolIcon renders the named
 * picture into a 16 by 16 pixmap and a 32 by 32 pixmap with device pixel ratio 2, so one set of
 * 16-unit coordinates serves both, and puts both into one QIcon. Draw picks the picture by the
 * action's object name and uses small helpers for a dog-eared sheet, a white field, centred text,
 * an arrow and two stacked squares. A name Draw does not know draws nothing and gives a fully
 * transparent icon. Coordinates ending in .5 put one-unit lines on pixel centres so they stay
 * sharp at scale 1.
 */
#include "app/toolicons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Shared colours: dark ink for outlines and text, blue for accents, white for paper and field
// fill.
const QColor Ink(40, 40, 40);
const QColor Blue(1, 116, 177);
const QColor Paper(255, 255, 255);

// Outline of a page with its top-right corner cut off by 3 units; for QRectF(3.5, 1.5, 9, 13) the
// right edge is 12.5, so the cut runs from (9.5, 1.5) to (12.5, 4.5).
void Sheet(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawPath(path);
}

// Font and pen stay set on the painter afterwards, so drawing that follows in the same branch uses
// them; the cursor stroke of tbEditComp is drawn with the plain ink pen Text left behind.
void Text(
    QPainter &p, const QRectF &r, const QString &text, int px, const QColor &colour = Ink, bool bold = true)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(px);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// A white box with a one-unit ink border, the base of the input-field icons.
void Field(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(r);
}

void Arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour)
{
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // d is the unit direction; the max with 1 avoids dividing by zero when both points coincide,
    // in which case d is zero and the head shrinks to the tip.
    const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
    // n is d turned a quarter turn, so each head stroke goes 3.5 back along the shaft and 3 to one
    // side.
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 3.5 + n * 3);
    p.drawLine(to, to - d * 3.5 - n * 3);
}

// Two 8-unit squares 3 apart; the one drawn second is blue and on top, so bring-to-front shows the
// lower-right square above and send-to-back the upper-left one.
void Stack(QPainter &p, bool frontOnTop)
{
    const QRectF back(2.5, 2.5, 8, 8);
    const QRectF front(5.5, 5.5, 8, 8);
    const auto box = [&p](const QRectF &r, const QColor &fill) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(fill);
        p.drawRect(r);
    };
    if (frontOnTop) {
        box(back, QColor(200, 200, 200));
        box(front, Blue);
    } else {
        box(front, QColor(200, 200, 200));
        box(back, Blue);
    }
}

void Draw(QPainter &p, const QString &name)
{
    if (name == QLatin1String("acNew")) {
        Sheet(p, QRectF(3.5, 1.5, 9, 13));
    } else if (name == QLatin1String("acOpen")) {
        p.setPen(QPen(QColor(140, 100, 20), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({ QPointF(1.5, 4.5), QPointF(6, 4.5), QPointF(7, 6), QPointF(13.5, 6),
            QPointF(13.5, 13.5), QPointF(1.5, 13.5) }));
    } else if (name == QLatin1String("acSave")) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Blue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
    } else if (name == QLatin1String("acSaveAs")) {
        // Save As reuses the Save picture and adds an ellipsis in its lower right.
        Draw(p, QStringLiteral("acSave"));
        Text(p, QRectF(7, 7, 9, 9), QStringLiteral("…"), 9, Ink);
    } else if (name == QLatin1String("acPageSetup")) {
        Sheet(p, QRectF(2.5, 1.5, 11, 13));
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.5, 4.5, 7, 8));
    } else if (name == QLatin1String("acAddList") || name == QLatin1String("acDeleteList")) {
        Sheet(p, QRectF(1.5, 1.5, 9, 12));
        // Add and delete share the sheet and the horizontal stroke; add is green and gets the
        // vertical stroke that makes a plus, delete is red.
        const bool add = name == QLatin1String("acAddList");
        p.setPen(QPen(add ? QColor(0, 140, 0) : QColor(200, 0, 0), 2));
        p.drawLine(QPointF(9, 12), QPointF(15, 12));
        if (add)
            p.drawLine(QPointF(12, 9), QPointF(12, 15));
    } else if (name == QLatin1String("tbCursor")) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Paper);
        p.drawPolygon(QPolygonF({ QPointF(4, 1.5), QPointF(4, 13), QPointF(7, 10), QPointF(9.5, 14.5),
            QPointF(11, 13.8), QPointF(8.6, 9.4), QPointF(12.5, 9.4) }));
    } else if (name == QLatin1String("tbRichEditComp")) {
        Field(p, QRectF(1.5, 2.5, 13, 11));
        Text(p, QRectF(2, 3, 12, 10), QStringLiteral("¶"), 10, Blue);
    } else if (name == QLatin1String("tbEditComp")) {
        Field(p, QRectF(1.5, 4.5, 13, 7));
        Text(p, QRectF(2, 4, 9, 8), QStringLiteral("ab"), 7);
        p.drawLine(QPointF(11.5, 6), QPointF(11.5, 10));
    } else if (name == QLatin1String("tbDateEditComp")) {
        Field(p, QRectF(1.5, 2.5, 13, 12));
        // A red band across the top above the day number.
        p.fillRect(QRectF(2, 3, 12, 3), QColor(200, 40, 40));
        Text(p, QRectF(2, 6, 12, 8), QStringLiteral("12"), 7);
    } else if (name == QLatin1String("tbComboEditComp")) {
        Field(p, QRectF(1.5, 4.5, 13, 7));
        p.fillRect(QRectF(10, 5, 4, 6), QColor(210, 210, 210));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF({ QPointF(10.5, 7), QPointF(13.5, 7), QPointF(12, 9.5) }));
    } else if (name == QLatin1String("tbCheckBoxComp")) {
        Field(p, QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(QColor(0, 120, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({ QPointF(5, 8), QPointF(7, 11), QPointF(11.5, 5) }));
    } else if (name == QLatin1String("tbLabelComp")) {
        Text(p, QRectF(0, 0, 16, 16), QStringLiteral("A"), 14, Blue);
    } else if (name == QLatin1String("tbLineComp")) {
        p.setPen(QPen(Ink, 1.5));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    } else if (name == QLatin1String("tbShapeComp")) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
    } else if (name == QLatin1String("tbImageComp")) {
        Field(p, QRectF(1.5, 2.5, 13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(
            QPolygonF({ QPointF(2, 13), QPointF(7, 7), QPointF(10, 10), QPointF(12, 8), QPointF(14, 13) }));
        p.setBrush(QColor(240, 180, 0));
        p.drawEllipse(QRectF(9.5, 4, 3, 3));
    } else if (name == QLatin1String("AcCut")) {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 10, 4, 4));
        p.drawEllipse(QRectF(10, 10, 4, 4));
        p.drawLine(QPointF(5.5, 10.5), QPointF(11, 1.5));
        p.drawLine(QPointF(10.5, 10.5), QPointF(5, 1.5));
    } else if (name == QLatin1String("acCopy")) {
        Sheet(p, QRectF(1.5, 1.5, 8, 10));
        Sheet(p, QRectF(6.5, 4.5, 8, 10));
    } else if (name == QLatin1String("acPaste")) {
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(QColor(200, 150, 80));
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        Sheet(p, QRectF(6.5, 5.5, 8, 9));
    } else if (name == QLatin1String("acDelete")) {
        p.setPen(QPen(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else if (name == QLatin1String("acSelectAll")) {
        p.setPen(QPen(Ink, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Blue);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(4, 4, 3, 3));
        p.drawRect(QRectF(9, 9, 3, 3));
    } else if (name == QLatin1String("acAlign")) {
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(2.5, 1), QPointF(2.5, 15));
        p.setBrush(Blue);
        p.drawRect(QRectF(3.5, 3.5, 9, 3));
        p.drawRect(QRectF(3.5, 9.5, 6, 3));
    } else if (name == QLatin1String("acSnapToGrid") || name == QLatin1String("ConturGridAction")) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        // Dots at 2, 6, 10 and 14 in each direction, 16 in all; both grid names draw them and only
        // acSnapToGrid adds the blue square.
        for (int i = 2; i <= 14; i += 4) {
            for (int j = 2; j <= 14; j += 4)
                p.drawPoint(i, j);
        }
        if (name == QLatin1String("acSnapToGrid")) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Blue);
            p.drawRect(QRectF(6, 6, 4, 4));
        }
    } else if (name == QLatin1String("acBringToFront")) {
        Stack(p, true);
    } else if (name == QLatin1String("acSendToBack")) {
        Stack(p, false);
    } else if (name == QLatin1String("acLock")) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
        // ellipse as the shackle.
        p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7));
        p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7));
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(230, 180, 40));
        p.drawRect(QRectF(2.5, 7.5, 11, 7));
    } else if (name == QLatin1String("mmOrder")) {
        // Two lines of small text in the left half with a downward arrow on the right.
        Text(p, QRectF(0, 0, 8, 16), QStringLiteral("1\n2"), 6);
        Arrow(p, QPointF(12, 3), QPointF(12, 13), Blue);
    } else if (name == QLatin1String("tbProperty")) {
        Field(p, QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(QColor(150, 150, 150), 1));
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(QPointF(2, y + 0.5), QPointF(14, y + 0.5));
        p.drawLine(QPointF(7.5, 2), QPointF(7.5, 14));
    } else if (name == QLatin1String("acUndo") || name == QLatin1String("acRedo")) {
        // A curved arrow turning back (undo) or forward (redo).
        const bool back = name == QLatin1String("acUndo");
        p.save();
        // Redo is undo mirrored: translating by 16 and scaling x by -1 maps x to 16 - x, and save
        // and restore keep the flip out of later drawing.
        if (!back) {
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(Blue, 2));
        p.setBrush(Qt::NoBrush);
        // The arc starts at the top (90 degrees) and the negative span runs 220 degrees clockwise.
        p.drawArc(QRectF(3, 4, 10, 9), 90 * 16, -220 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(QPolygonF({ QPointF(1, 4), QPointF(7, 0.5), QPointF(7, 7.5) }));
        p.restore();
    } else if (name == QLatin1String("HelpClick")) {
        p.setPen(QPen(Blue, 1));
        p.setBrush(Blue);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        Text(p, QRectF(1, 1, 14, 14), QStringLiteral("?"), 11, Paper);
    }
}

} // namespace

QIcon ToolIcon(const QString &actionName)
{
    QIcon icon;
    // Pixmaps at 16 and 32 pixels keep the icon sharp on high-density screens; the device pixel
    // ratio lets Draw use 16-unit coordinates for both.
    for (const qreal scale : { 1.0, 2.0 }) {
        QPixmap pixmap(QSize(16, 16) * scale);
        pixmap.setDevicePixelRatio(scale);
        // A transparent fill lets the toolbar background show around the shapes.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Draw(p, actionName);
        // end finishes painting before the pixmap is added to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
