#include "elements/labelpainter.h"

#include "elements/elementenums.h"
#include "elements/units.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>

namespace LabelPainter {

namespace {

    // A big enough height for measuring wrapped text without limiting it.
    constexpr int kMeasureHeight = 1 << 20;

    // Dots per inch text is measured at.
    constexpr int kMeasureDpi = 1200;

    const QPaintDevice &MeasureDevice()
    {
        static const QImage device = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            const int dotsPerMetre = qRound(kMeasureDpi / 0.0254);
            image.setDotsPerMeterX(dotsPerMetre);
            image.setDotsPerMeterY(dotsPerMetre);
            return image;
        }();
        return device;
    }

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
        const QFontMetrics fm(TextFont(look.font));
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

QFont TextFont(const QFont &font)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    return unhinted;
}

QSize TextExtent(const Look &look, int width)
{
    // Measured at a fine resolution and brought to screen pixels: the size
    // an auto-size label takes then comes from the font file alone, the same
    // in the window, offscreen, in the tools and when printing.
    const double ppi = Units::ScreenPpi();
    const double scale = kMeasureDpi / ppi;
    QFont font = TextFont(look.font);
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / ppi);
    const QFontMetricsF fm(font, &MeasureDevice());
    // An empty caption still measures one blank, so an auto-sized label keeps a line's height.
    const QString text = look.caption.isEmpty() ? QStringLiteral(" ") : look.caption;
    const int flags = TextFlags(look, true);
    const double available = look.wordWrap ? qMax(width, 1) * scale : double(INT_MAX / 2);
    const QSizeF box = fm.boundingRect(QRectF(0, 0, available, kMeasureHeight), flags, text).size();
    // A hair of tolerance: 12.0000001 pixels is 12.
    return QSize(int(std::ceil(box.width() / scale - 1e-6)), int(std::ceil(box.height() / scale - 1e-6)));
}

void Paint(QPainter &painter, const QRect &r, const Look &look)
{
    if (!look.transparent)
        painter.fillRect(r, look.color);
    // Drawn as measured: hinted glyphs may be wider than the label grew.
    painter.setFont(TextFont(look.font));
    if (look.angle == 0)
        paintLevel(painter, r, look);
    else
        paintRotated(painter, r, look);
}

} // namespace LabelPainter
