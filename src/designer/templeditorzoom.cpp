// Zoom of a page editor: the page stays as it is and is shown through a
// scaled view (see docs/zoom.md).
#include "designer/templeditor.h"

#include "designer/designsurface.h"
#include "designer/pagezoomview.h"
#include "designer/surfaceoverlay.h"
#include "elements/ctpage.h"
#include "elements/ctpanel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Must stay ascending for upper_bound and lower_bound. MaxZoom 400 is not listed, so one step up
// from 300 gives 400.
constexpr std::array<int, 10> ZoomSteps = { 25, 33, 50, 67, 75, 100, 125, 150, 200, 300 };
} // namespace

int TfrmTemplEditor::StepZoom(int percent, int steps)
{
    // Up from 110: upper_bound finds 125. Down from 110: lower_bound finds 125, and the step
    // before it is 100. Up from 400 stays at 400, and down from 25 stays at 25.
    int zoom = qBound(MinZoom, percent, MaxZoom);
    for (; steps > 0; --steps) {
        const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), zoom);
        zoom = next == ZoomSteps.end() ? MaxZoom : *next;
    }
    for (; steps < 0; ++steps) {
        auto below = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), zoom);
        zoom = below == ZoomSteps.begin() ? MinZoom : *(below - 1);
    }
    return zoom;
}

int TfrmTemplEditor::PageWidthZoom() const
{
    // The page and the panel's margins on both sides fit the panel.
    const int room = m_designPanel->viewport()->width() - 2 * m_pagePos.x();
    // A zero-width page or no room keeps the current zoom.
    if (m_page->width() <= 0 || room <= 0)
        return m_zoom;
    return qBound(MinZoom, room * 100 / m_page->width(), MaxZoom);
}

QWidget *TfrmTemplEditor::PageView() const
{
    // The zoom view counts only while it really holds this page.
    if (m_zoomView && m_zoomView->Page() == m_page)
        return m_zoomView;
    return m_page;
}

void TfrmTemplEditor::placePage(const QPoint &position)
{
    m_pagePos = position;
    PageView()->move(position);
    resizeCanvas();
}

void TfrmTemplEditor::SetZoom(int percent, const QPoint &anchor)
{
    percent = qBound(MinZoom, percent, MaxZoom);
    if (percent == m_zoom)
        return;
    QWidget *viewport = m_designPanel->viewport();
    // An anchor outside the viewport, including the default (-1, -1), falls back to the centre.
    const QPoint at = viewport->rect().contains(anchor) ? anchor : viewport->rect().center();
    const QPoint shownAt = PageView()->mapTo(viewport, QPoint(0, 0));
    const double oldFactor = m_zoom / 100.0;
    // Converted to unscaled page pixels: anchor x 210, page shown at x 10, zoom 200 % gives page x
    // 100.
    const QPointF pagePoint = QPointF(at - shownAt) / oldFactor;
    QWidget *overlay = m_surface->Overlay();
    const bool hadFocus = overlay && overlay->hasFocus();

    m_zoom = percent;
    const double factor = percent / 100.0;
    if (percent == 100) {
        // Back on the canvas: the page is painted and clicked directly again.
        if (m_zoomView && m_zoomView->Release()) {
            m_page->setAttribute(Qt::WA_DontShowOnScreen, false);
            m_page->setParent(m_canvas);
            m_page->move(m_pagePos);
            m_page->show();
        }
        if (m_zoomView)
            m_zoomView->hide();
    } else {
        if (!m_zoomView) {
            m_zoomView = new TPageZoomView(m_canvas);
            m_zoomView->setBackgroundBrush(viewport->palette().color(QPalette::Window));
            m_zoomView->viewport()->installEventFilter(this);
            connect(m_zoomView, &TPageZoomView::SizeChanged, this, [this] {
                resizeCanvas();
                trackRulers();
            });
        }
        if (m_zoomView->Page() != m_page) {
            // The page leaves the canvas before the zoom view embeds it.
            m_page->setParent(nullptr);
            m_zoomView->Embed(m_page);
        }
        m_zoomView->move(m_pagePos);
        m_zoomView->SetFactor(factor);
        m_zoomView->show();
    }
    for (TctPanel *ruler : { m_horzRuler, m_vertRuler })
        ruler->SetZoom(factor);
    // Below 100 % the handles keep at least their usual size on the screen.
    m_surface->SetHandleSize(
        int(std::ceil(TDesignSurface::DefaultHandleSize * qMax(1.0, 1.0 / factor) - 1e-9)));
    resizeCanvas();
    // Keep the page point that was under the anchor there.
    const QPointF target = QPointF(m_pagePos) + pagePoint * factor - QPointF(at);
    m_designPanel->horizontalScrollBar()->setValue(int(std::lround(target.x())));
    m_designPanel->verticalScrollBar()->setValue(int(std::lround(target.y())));
    trackRulers();
    // Focus is given back only if the overlay had it before the view changed.
    if (hadFocus)
        FocusDesignPanel();
    m_surface->RefreshOverlay();
    Q_EMIT ZoomChanged(percent);
}

bool TfrmTemplEditor::wheelZoom(QWidget *receiver, QWheelEvent *event)
{
    QWidget *viewport = m_designPanel->viewport();
    // Only Ctrl+wheel inside the design panel's viewport zooms; this includes the zoom view's
    // viewport, which sits on the canvas.
    if (!(event->modifiers() & Qt::ControlModifier)
        || (receiver != viewport && !viewport->isAncestorOf(receiver)))
        return false;
    // Wheels with fine steps add up to whole notches.
    m_wheelDelta += event->angleDelta().y();
    // Deltas of 40, 40, 40 give no step, no step, then one step with nothing left over; -130 gives
    // -1 step and keeps -10.
    const int steps = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        SetZoom(StepZoom(m_zoom, steps), receiver->mapTo(viewport, event->position().toPoint()));
    // The event is taken even when no whole step has built up yet, so Ctrl+wheel never scrolls the
    // panel.
    event->accept();
    return true;
}
