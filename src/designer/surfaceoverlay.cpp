/*
 * A widget laid over the page paints the design markup and feeds mouse and key input to
 * TDesignSurface in whole page pixels. An event filter on the page keeps it the page's size and on
 * top of newly added elements. Painting reads the current selection, gesture state, band, frame
 * and hint from the surface layer by layer. Refresh repaints the union of the last painted and the
 * current markup regions, so markup that has gone is erased.
 */
#include "designer/surfaceoverlay.h"

#include "designer/designsurface.h"
#include "designer/elementpicture.h"
#include "elements/ctpage.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// Under a zoom the pointer lies between page pixels; it is on the pixel it
// covers, so a move always goes by whole page pixels. The tolerance absorbs
// the rounding of the view's inverse scale (at 67 % view pixel 134 is page
// pixel 200, not 199.99...).
QPoint PagePoint(const QPointF &position)
{
    // Negative positions floor downwards as well: -0.5 becomes -1.
    return QPoint(
        static_cast<int>(std::floor(position.x() + 1e-6)), static_cast<int>(std::floor(position.y() + 1e-6)));
}
} // namespace

TSurfaceOverlay::TSurfaceOverlay(TDesignSurface *surface, TctPage *page)
    : QWidget(page)
    , m_surface(surface)
    , m_page(page)
{
    setObjectName(QStringLiteral("DesignSurfaceOverlay"));
    setAccessibleName(QStringLiteral("Страница шаблона"));
    // Strong focus lets it receive keys; mouse tracking delivers moves without a pressed button,
    // which drive the cursor updates.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setGeometry(page->rect());
    page->installEventFilter(this);
}

const QColor &TSurfaceOverlay::HandleColor()
{
    static const QColor color(Qt::black);
    return color;
}

const QColor &TSurfaceOverlay::SecondaryHandleColor()
{
    static const QColor color(192, 192, 192); // silver
    return color;
}

bool TSurfaceOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page) {
        // A new child would stack above the overlay and take its mouse events, so the overlay
        // raises itself again. The base call keeps the event from being swallowed.
        if (event->type() == QEvent::Resize)
            setGeometry(m_page->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise(); // new elements must not cover the overlay
    }
    return QWidget::eventFilter(watched, event);
}

void TSurfaceOverlay::UpdateCursor(const QPoint &pos)
{
    // Indexed by handle number in clockwise order from the top-left: diagonal cursors at the
    // corners, vertical or horizontal at the sides.
    static const Qt::CursorShape shapes[8] = { Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
        Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor };
    const int handle = m_surface->HandleAt(pos);
    setCursor(handle >= 0 ? shapes[handle] : Qt::ArrowCursor);
}

void TSurfaceOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Each layer is wrapped in save and restore, so pen settings never leak into the next layer.
    for (PaintLayer layer : Layers)
        paintLayer(painter, layer);
}

void TSurfaceOverlay::paintLayer(QPainter &painter, PaintLayer layer)
{
    painter.save();
    switch (layer) {
    case PaintLayer::Placeholders:
        paintPlaceholders(painter);
        break;
    case PaintLayer::Selection:
        paintSelection(painter);
        break;
    case PaintLayer::RubberBand:
        paintRubberBand(painter);
        break;
    case PaintLayer::InsertFrame:
        paintInsertFrame(painter);
        break;
    case PaintLayer::Hint:
        paintHint(painter);
        break;
    }
    painter.restore();
}

void TSurfaceOverlay::paintPlaceholders(QPainter &painter)
{
    // A picture element without a picture shows its extent as a white box
    // with a dashed outline; the picture itself stays empty.
    for (QWidget *element : m_page->Elements()) {
        if (element->isHidden() || !ElementPicture::IsEmptyImage(element))
            continue;
        const QRect r = element->geometry();
        // Elements smaller than one pixel on either side get no placeholder.
        if (r.width() < 1 || r.height() < 1)
            continue;
        painter.fillRect(r, Qt::white);
        // Cosmetic: a zoomed page draws hundreds of these without a stroker.
        QPen dashes(Qt::black, 1, Qt::DashLine);
        dashes.setCosmetic(true);
        painter.setPen(dashes);
        // Shrinking by one keeps the one-pixel outline inside the element, since drawRect strokes
        // one pixel past the right and bottom edges.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TSurfaceOverlay::paintSelection(QPainter &painter)
{
    const TSurfaceSelection &selection = m_surface->Selection();
    const int count = selection.Count();
    for (int i = 0; i < count; ++i) {
        QWidget *control = selection.Item(i);
        if (!control || control == m_page)
            continue;
        const bool locked = m_surface->LockFlags(control) & (SurfaceLock::NoMove | SurfaceLock::NoResize);
        // A multiple selection is drawn in silver, a single one in black.
        const QColor fill = count > 1 ? SecondaryHandleColor() : HandleColor();
        for (int h = 0; h < 8; ++h) {
            const QRect r = TDesignSurface::HandleRect(control->geometry(), h, m_surface->HandleSize());
            if (locked) {
                // Hollow handles: selected, but neither moved nor sized.
                painter.fillRect(r, Qt::white);
                // Hollow handles get a gray outline when the control is the only selection and a
                // silver one inside a group.
                painter.setPen(fill == HandleColor() ? Qt::gray : fill);
                painter.drawRect(r.adjusted(0, 0, -1, -1));
            } else {
                painter.fillRect(r, fill);
            }
        }
    }
}

void TSurfaceOverlay::paintRubberBand(QPainter &painter)
{
    if (m_surface->CurrentState() != TDesignSurface::State::RubberBand)
        return;
    const QRect band = m_surface->RubberBand();
    // Before a drag the band is null and nothing is drawn.
    if (band.isNull())
        return;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(band);
}

void TSurfaceOverlay::paintInsertFrame(QPainter &painter)
{
    const QRect frame = m_surface->InsertFrame();
    // A click without dragging leaves the insert frame empty, and nothing is drawn.
    if (frame.isNull() || frame.isEmpty())
        return;
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

QRect TSurfaceOverlay::hintRect() const
{
    const QString text = m_surface->HintText();
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    // The box is the text size plus 8×4 pixels of padding, placed 12 right and 16 below the
    // pointer.
    QRect box(QPoint(0, 0), metrics.size(0, text) + QSize(8, 4));
    box.moveTopLeft(m_surface->HintPos() + QPoint(12, 16));
    // Kept on the page, so it stays readable near the edges.
    if (box.right() > width() - 1)
        box.moveRight(width() - 1);
    if (box.bottom() > height() - 1)
        box.moveBottom(height() - 1);
    // Example: overlay width 300, box 60 wide at x=280; its right edge 339 is moved to 299, so it
    // starts at 240. The final clamp keeps the top-left visible when the box is wider than the
    // overlay.
    box.moveTopLeft(QPoint(qMax(0, box.left()), qMax(0, box.top())));
    return box;
}

QRegion TSurfaceOverlay::markupRegion() const
{
    QRegion region;
    for (QWidget *control : m_surface->Selection().Items()) {
        if (!control || control == m_page)
            continue;
        const QRect r = control->geometry();
        const int size = m_surface->HandleSize();
        // For each selected control the region spans from handle 0 to handle 4, the top-left and
        // bottom-right corners in the resize numbering.
        region += TDesignSurface::HandleRect(r, 0, size).united(TDesignSurface::HandleRect(r, 4, size));
    }
    const QRect band = m_surface->CurrentState() == TDesignSurface::State::RubberBand
        ? m_surface->RubberBand()
        : m_surface->InsertFrame();
    if (!band.isNull())
        region += band.adjusted(-1, -1, 1, 1);
    region += hintRect();
    return region;
}

void TSurfaceOverlay::Refresh()
{
    const QRegion now = markupRegion();
    // Repainting old plus new markup erases handles, bands or hints that have gone; m_painted
    // remembers what to erase next time.
    update(m_painted + now);
    m_painted = now;
}

void TSurfaceOverlay::paintHint(QPainter &painter)
{
    const QRect box = hintRect();
    if (box.isNull())
        return;
    const QString text = m_surface->HintText();
    painter.fillRect(box, palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box, Qt::AlignCenter, text);
}

void TSurfaceOverlay::mousePressEvent(QMouseEvent *event)
{
    // Taking focus on press lets the following keys reach KeyPress.
    setFocus(Qt::MouseFocusReason);
    m_surface->MousePress(
        PagePoint(event->position()), event->button(), event->modifiers(), event->globalPosition().toPoint());
    event->accept();
}

void TSurfaceOverlay::mouseMoveEvent(QMouseEvent *event)
{
    m_surface->MouseMove(PagePoint(event->position()), event->modifiers());
    event->accept();
}

void TSurfaceOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    m_surface->MouseRelease(PagePoint(event->position()), event->button());
    event->accept();
}

void TSurfaceOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is a second press for the surface.
    mousePressEvent(event);
}

void TSurfaceOverlay::keyPressEvent(QKeyEvent *event)
{
    if (!m_surface->KeyPress(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void TSurfaceOverlay::contextMenuEvent(QContextMenuEvent *event)
{
    // Mouse right clicks are handled on press; this is the menu key.
    if (event->reason() != QContextMenuEvent::Mouse)
        Q_EMIT m_surface->ContextMenuRequested(event->globalPos());
    event->accept();
}

// Returning false keeps Tab and Backtab from moving the focus, so they reach keyPressEvent and
// KeyPress.
bool TSurfaceOverlay::focusNextPrevChild(bool)
{
    // Tab steps through the elements instead of moving the focus away.
    return false;
}
