/*
 * Paints the ruler beside a design page: the panel colour, the out colour outside the page span,
 * and the selected element's checkered band and edge lines. Ticks follow from dx to the end. Both
 * orientations share ScreenPos for zoomed page positions, and TickSpacing with TickPositions for
 * tick placement. Setters store the value and schedule a repaint; SetObjectColor is the only one
 * that also rebuilds the cached pattern.
 */
#include "elements/ctpanel.h"

#include "core/roundhalfeven.h"
#include "elements/elementcolor.h"
#include "elements/units.h"

#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {
// The rotated numbers of the vertical ruler use this face when the font has
// no real name of its own.
QFont numberFont(const QFont &font)
{
    QFont f = font;
    // Only a family named Default, in any letter case, is replaced; other families pass through
    // unchanged.
    if (f.family().compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
        f.setFamily(QStringLiteral("MS Sans Serif"));
    return f;
}
} // namespace

TctPanel::TctPanel(QWidget *parent)
    : QWidget(parent)
    , m_color(ElementColor::clWhite)
    , m_outColor(ElementColor::clBlack)
    , m_objectColor(ElementColor::clBtnFace)
    , m_objectSideColor(ElementColor::clTeal)
{
    resize(400, 20);
    // Runs after the initialiser list, so the pattern is built from the panel and object colours
    // set there.
    rebuildPattern();
}

void TctPanel::SetPage(QWidget *page)
{
    if (page == m_page)
        return;
    m_page = page;
    if (page) {
        // Read once: later moves or resizes of the page reach the ruler only through SetDx and
        // SetPageSize. A null page keeps both values.
        m_dx = m_orientation == poHorz ? page->x() : page->y();
        m_pageSize = static_cast<ushort>(m_orientation == poHorz ? page->width() : page->height());
    }
    update();
}

void TctPanel::SetOrientation(TPanelOrientation orientation)
{
    m_orientation = orientation;
    update();
}

void TctPanel::SetDx(int dx)
{
    if (dx == m_dx)
        return;
    m_dx = dx;
    update();
}

void TctPanel::SetPageSize(ushort size)
{
    if (size == m_pageSize)
        return;
    m_pageSize = size;
    update();
}

void TctPanel::SetScaleUnits(TScaleUnits units)
{
    m_scaleUnits = units;
    update();
}

void TctPanel::SetScale(ushort percent)
{
    // An equal or out-of-range percent is ignored without a repaint.
    if (percent == m_scale || percent < 50 || percent > 200)
        return;
    m_scale = percent;
    update();
}

void TctPanel::SetColor(int color)
{
    // The marker pattern keeps the background it was built with until
    // ObjectColor is written again.
    m_color = color;
    update();
}

void TctPanel::SetOutColor(int color)
{
    m_outColor = color;
    update();
}

void TctPanel::SetDrawObjectBorders(bool on)
{
    m_drawObjectBorders = on;
    update();
}

void TctPanel::SetObjectSide(int side)
{
    if (side == m_objectSide)
        return;
    m_objectSide = side;
    update();
}

void TctPanel::SetObjectSize(ushort size)
{
    if (size == m_objectSize)
        return;
    m_objectSize = size;
    update();
}

void TctPanel::SetObjectColor(int color)
{
    m_objectColor = color;
    rebuildPattern();
    update();
}

void TctPanel::SetObjectSideColor(int color)
{
    m_objectSideColor = color;
    update();
}

void TctPanel::SetZoom(double zoom)
{
    // Non-positive zooms are refused, so the tick spacing stays positive.
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

// The 1e-9 keeps a product that should be whole, but lands just below it through rounding, from
// flooring one pixel short. Example: zoom 1.5, dx 10 and pixel 3 give 10 + floor(4.5) = 14.
int TctPanel::ScreenPos(int pagePixel) const
{
    // The zoomed page shows page pixel p from floor(p * zoom) on.
    return m_dx + static_cast<int>(std::floor(pagePixel * m_zoom + 1e-9));
}

double TctPanel::TickSpacing() const
{
    // Scale and zoom multiply. Inch example: scale 100 and zoom 1 give 24 pixels per tick, so 96
    // per inch.
    const double s = m_scale / 100.0 * m_zoom;
    if (m_scaleUnits == suInch)
        return s * 24.0;
    // Ten millimetres in pixels split into four ticks, so there is one every 2.5 mm.
    return s * Units::MMToPixels(10.0) / 4.0;
}

QList<int> TctPanel::TickPositions(int dx, double spacing, int length)
{
    // Walk the pixel columns once; a tick whose position is passed without
    // being met ends the scale (only possible with a spacing under 1).
    QList<int> positions;
    // k starts at 1, so the first tick sits one spacing past dx and the page edge itself gets
    // none.
    int k = 1;
    for (int x = dx; x <= length - 1; ++x) {
        // Half-even rounding decides each column. Example: dx 0 and spacing 0.5 put tick 1 at 0
        // (0.5 rounds to 0), tick 2 at 1 and tick 3 at 2 (1.5 rounds to 2). Tick 4 wants 2 again,
        // which is already passed, so three ticks are returned.
        if (x == RoundHalfEvenToInt(k * spacing + dx)) {
            positions.append(x);
            ++k;
        }
    }
    return positions;
}

int TctPanel::tickLength(int k)
{
    // Every fourth tick has no line and carries a number. Other even ticks are 5 pixels long and
    // odd ones 2.
    if (k % 4 == 0)
        return 0;
    return k % 2 == 0 ? 5 : 2;
}

void TctPanel::rebuildPattern()
{
    // Cells whose x and y share parity take the object colour; the rest keep the panel colour as
    // read now.
    m_pattern = QImage(8, 8, QImage::Format_RGB32);
    m_pattern.fill(ElementColor::ToQColor(m_color));
    const QColor object = ElementColor::ToQColor(m_objectColor);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x % 2 == y % 2)
                m_pattern.setPixelColor(x, y, object);
}

void TctPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

void TctPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    if (m_orientation == poHorz)
        paintHorizontal(painter);
    else
        paintVertical(painter);
}

void TctPanel::paintHorizontal(QPainter &painter)
{
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), ElementColor::ToQColor(m_color));
    const int pageEnd = ScreenPos(m_pageSize);
    // The out colour covers the panel colour beyond the page end and before dx. A QRect built from
    // two points includes both corners.
    if (pageEnd < w)
        painter.fillRect(QRect(QPoint(pageEnd, 0), QPoint(w - 1, h - 1)), ElementColor::ToQColor(m_outColor));
    if (m_dx > 0)
        painter.fillRect(QRect(0, 0, m_dx, h), ElementColor::ToQColor(m_outColor));

    if (m_drawObjectBorders) {
        // The band spans the element's extent in page pixels, zoomed like the page end, with a
        // line at each side.
        const int from = ScreenPos(m_objectSide);
        const int to = ScreenPos(m_objectSide + m_objectSize);
        painter.fillRect(QRect(from, 0, to - from, h), QBrush(m_pattern));
        painter.setPen(ElementColor::ToQColor(m_objectSideColor));
        painter.drawLine(from, 0, from, h - 1);
        painter.drawLine(to, 0, to, h - 1);
    }

    const QColor ink = palette().color(QPalette::WindowText);
    const QFontMetrics metrics(painter.font());
    const int textHeight = metrics.height();
    // The ticks run from dx to the panel's full width, past the page end.
    const QList<int> ticks = TickPositions(m_dx, TickSpacing(), w);
    painter.setPen(ink);
    for (int i = 0; i < ticks.size(); ++i) {
        const int k = i + 1;
        const int x = ticks.at(i);
        const int length = tickLength(k);
        if (length > 0) {
            const int y = (h - length) / 2;
            painter.drawLine(x, y, x, y + length - 1);
        }
        // The number is k/4, counting centimetres or inches from the page edge.
        if (k % 4 == 0) {
            const QString text = QString::number(k / 4);
            const int tw = metrics.horizontalAdvance(text);
            const int t = (h - textHeight) / 2;
            painter.drawText(QRect(x - tw / 2, t, tw / 2 + tw, textHeight), Qt::AlignCenter, text);
        }
    }
}

void TctPanel::paintVertical(QPainter &painter)
{
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), ElementColor::ToQColor(m_color));
    const int pageEnd = ScreenPos(m_pageSize);
    if (pageEnd < h)
        painter.fillRect(QRect(QPoint(0, pageEnd), QPoint(w - 1, h - 1)), ElementColor::ToQColor(m_outColor));
    if (m_dx > 0)
        painter.fillRect(QRect(0, 0, w, m_dx), ElementColor::ToQColor(m_outColor));

    if (m_drawObjectBorders) {
        const int from = ScreenPos(m_objectSide);
        const int to = ScreenPos(m_objectSide + m_objectSize);
        painter.fillRect(QRect(0, from, w, to - from), QBrush(m_pattern));
        painter.setPen(ElementColor::ToQColor(m_objectSideColor));
        painter.drawLine(0, from, w - 1, from);
        painter.drawLine(0, to, w - 1, to);
    }

    const QColor ink = palette().color(QPalette::WindowText);
    const QFont rotated = numberFont(painter.font());
    const QFontMetrics metrics(rotated);
    const int textHeight = metrics.height();
    const QList<int> ticks = TickPositions(m_dx, TickSpacing(), h);
    painter.setPen(ink);
    for (int i = 0; i < ticks.size(); ++i) {
        const int k = i + 1;
        const int y = ticks.at(i);
        const int length = tickLength(k);
        if (length > 0) {
            const int x = (w - length) / 2;
            painter.drawLine(x, y, x + length - 1, y);
        }
        if (k % 4 == 0) {
            const QString text = QString::number(k / 4);
            const int tw = metrics.horizontalAdvance(text);
            const int t = (w - textHeight) / 2;
            const QRect clip(QPoint(t, y - tw / 2), QPoint(t + textHeight, y + tw));
            // Reading upwards: the text starts at the clip's left edge, 3
            // pixels above its bottom, with the glyph tops towards the left.
            painter.save();
            painter.setClipRect(clip);
            painter.setFont(rotated);
            painter.translate(clip.left(), clip.bottom() - 3);
            painter.rotate(-90);
            painter.drawText(QPoint(0, metrics.ascent()), text);
            painter.restore();
        }
    }
}
