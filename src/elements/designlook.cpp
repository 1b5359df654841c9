/*
 * Paints the design-only marks and decides when they appear. Shown lets an element paint them only
 * when one of its ancestors is a TctPage and OnScreen accepts the painter. The three painting
 * helpers each save and restore the painter, so their pen, brush, font, clip and hints do not leak
 * into the caller's painting.
 */
#include "elements/designlook.h"

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace DesignLook {

bool OnScreen(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    // The device type is checked before the engine, so a printer or picture device is rejected
    // whatever engine it reports.
    if (device && (device->devType() == QInternal::Printer || device->devType() == QInternal::Picture))
        return false;
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::Picture:
    case QPaintEngine::SVG:
    case QPaintEngine::Windows: // the Windows printer
    case QPaintEngine::MacPrinter:
        return false;
    default:
        return true;
    }
}

bool Shown(const QPainter &painter, const QWidget *element)
{
    // The walk starts at the parent, so the element itself never counts as the page; a null
    // element, or one with no page above it, gives false.
    for (const QWidget *w = element ? element->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->inherits("TctPage"))
            return OnScreen(painter);
    }
    return false;
}

QString EmptyHint(const QWidget *element)
{
    // The element must not be null; a caption made only of spaces trims to empty and falls back to
    // the object name.
    const QString caption = element->property("FieldName").toString().trimmed();
    return caption.isEmpty() ? element->objectName() : caption;
}

void PaintEmptyHint(
    QPainter &painter, const QRect &field, const QWidget *element, const QFont &font, int alignment)
{
    const QString hint = EmptyHint(element);
    if (hint.isEmpty() || field.isEmpty())
        return;
    painter.save();
    QFont italic = font;
    italic.setItalic(true);
    painter.setFont(italic);
    painter.setPen(QColor(128, 128, 128));
    painter.setClipRect(field);
    painter.drawText(field, alignment | Qt::TextSingleLine, hint);
    painter.restore();
}

void PaintRichTextMarker(QPainter &painter, const QRect &element)
{
    // For a 40x20 element size is min(7, 10) = 7; a 10x4 element gives 2, and no marker is drawn.
    const int size = qMin(7, qMin(element.width(), element.height()) / 2);
    if (size < 3)
        return;
    const QPoint corner = element.topRight();
    const QPoint triangle[3] = { corner, corner - QPoint(size, 0), corner + QPoint(0, size) };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 200));
    painter.drawPolygon(triangle, 3);
    painter.restore();
}

void PaintCalendarGlyph(QPainter &painter, const QRect &button, const QColor &colour)
{
    // A 20x22 button gives a 14-pixel sheet with a 3-pixel heading and dots every 3 pixels; a
    // button under 12 pixels on its shorter side gets no glyph.
    const int side = qMin(button.width(), button.height()) - 6;
    if (side < 6)
        return;
    QRect sheet(0, 0, side, side);
    sheet.moveCenter(button.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
    // The heading strip and a few day dots.
    painter.fillRect(QRect(sheet.left(), sheet.top(), sheet.width(), qMax(2, side / 4)), colour);
    const int step = qMax(2, side / 4);
    for (int y = sheet.top() + step + 2; y < sheet.bottom() - 1; y += step)
        for (int x = sheet.left() + 2; x < sheet.right() - 1; x += step)
            painter.drawPoint(x, y);
    painter.restore();
}

} // namespace DesignLook
