#include "elements/labelpainter.h"

#include "elements/elementenums.h"

#include <QFontMetrics>
#include <QPainter>

#include <climits>

namespace LabelPainter {

namespace {

    // A big enough height for measuring wrapped text without limiting it.
    constexpr int kMeasureHeight = 1 << 20;

    int truncated(double v)
    {
        return static_cast<int>(v); // toward zero
    }

    void drawCaption(QPainter &painter, const QRect &rect, int flags, const Look &look)
    {
        if (look.enabled) {
            painter.setPen(look.fontColor);
            painter.drawText(rect, flags, look.caption);
            return;
        }
        painter.setPen(look.disabledHighlight);
        painter.drawText(rect.translated(1, 1), flags, look.caption);
        painter.setPen(look.disabledShadow);
        painter.drawText(rect, flags, look.caption);
    }

    void paintLevel(QPainter &painter, const QRect &r, const Look &look)
    {
        const int flags = TextFlags(look, true);
        QRect textRect = r;
        if (look.layout == Ct::tlCenter || look.layout == Ct::tlBottom) {
            const int h = TextExtent(look, r.width()).height();
            textRect.setHeight(h);
            const int d = r.height() - h;
            textRect.translate(0, look.layout == Ct::tlCenter ? d / 2 : d);
        }
        textRect.translate(look.offsetX, look.offsetY);
        painter.save();
        painter.setClipRect(textRect, Qt::IntersectClip);
        drawCaption(painter, textRect, flags, look);
        painter.restore();
    }

    void paintRotated(QPainter &painter, const QRect &r, const Look &look)
    {
        const int flags = TextFlags(look, false);
        const QFontMetrics fm(look.font);
        const QSize text = fm.size(flags, look.caption);
        const RotatedBox box
            = RotatedTextBox(text.width(), text.height(), look.angle, look.cosAngle, look.sinAngle);
        const QPoint start
            = RotatedTextStart(r, box, look.alignment, look.layout) + QPoint(look.offsetX, look.offsetY);

        painter.save();
        painter.translate(start);
        painter.rotate(-look.angle); // the platform turns text counter-clockwise
        drawCaption(painter, QRect(0, 0, text.width() + 2, text.height() + 2), flags, look);
        painter.restore();
    }

} // namespace

RotatedBox RotatedTextBox(int w, int h, int angle, double cosAngle, double sinAngle)
{
    const int a = truncated(w * cosAngle);
    const int b = truncated(w * sinAngle);
    const int c = truncated(h * cosAngle);
    const int d = truncated(h * sinAngle);
    RotatedBox box;
    if (angle < 90) {
        box.width = a + d;
        box.height = b + c;
        box.origin = QPoint(0, b);
    } else if (angle < 180) {
        box.width = d - a;
        box.height = b - c;
        box.origin = QPoint(-a, box.height);
    } else if (angle < 270) {
        box.width = -a - d;
        box.height = -b - c;
        box.origin = QPoint(box.width, -c);
    } else {
        box.width = a - d;
        box.height = c - b;
        box.origin = QPoint(-d, 0);
    }
    return box;
}

QPoint RotatedTextStart(const QRect &r, const RotatedBox &box, int alignment, int layout)
{
    // The rectangle's right and bottom as the platform counts them (exclusive).
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    const int boxWidth = qMin(box.width, right);
    const int boxHeight = qMin(box.height, bottom);
    int x = r.x();
    int y = r.y();
    if (alignment == Ct::taCenter)
        x += (right - boxWidth) / 2;
    else if (alignment == Ct::taRightJustify)
        x += right - boxWidth;
    if (layout == Ct::tlCenter)
        y += (bottom - boxHeight) / 2;
    else if (layout == Ct::tlBottom)
        y += bottom - boxHeight;
    return QPoint(x, y) + box.origin;
}

int TextFlags(const Look &look, bool allowWrap)
{
    int flags = Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::AlignTop | Ct::ToQtHorizontal(look.alignment);
    // Line breaks in the caption always break; rotated captions are one line.
    if (!allowWrap)
        flags |= Qt::TextSingleLine;
    else if (look.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QSize TextExtent(const Look &look, int width)
{
    const QFontMetrics fm(look.font);
    // An empty caption still measures one blank, so an auto-sized label keeps a line's height.
    const QString text = look.caption.isEmpty() ? QStringLiteral(" ") : look.caption;
    const int flags = TextFlags(look, true);
    if (look.wordWrap)
        return fm.boundingRect(QRect(0, 0, qMax(width, 1), kMeasureHeight), flags, text).size();
    return fm.boundingRect(QRect(0, 0, INT_MAX / 2, kMeasureHeight), flags, text).size();
}

void Paint(QPainter &painter, const QRect &r, const Look &look)
{
    if (!look.transparent)
        painter.fillRect(r, look.color);
    painter.setFont(look.font);
    if (look.angle == 0)
        paintLevel(painter, r, look);
    else
        paintRotated(painter, r, look);
}

} // namespace LabelPainter
