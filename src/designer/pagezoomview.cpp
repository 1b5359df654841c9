#include "designer/pagezoomview.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

TPageZoomView::TPageZoomView(QWidget *parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("PageZoomView"));
    setAccessibleName(QStringLiteral("Страница шаблона в масштабе"));
    setFrameShape(QFrame::NoFrame);
    // The design panel around the view scrolls; the view shows the whole page.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAcceptDrops(false); // a dropped template file is the window's
    setFocusPolicy(Qt::StrongFocus);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setScene(new QGraphicsScene(this));
    // The page paints all of itself: no fill under it, only around it.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

TPageZoomView::~TPageZoomView()
{
    // A page still embedded belongs to its owner, not to the scene.
    Release();
}

void TPageZoomView::Embed(QWidget *page)
{
    Release();
    if (!page)
        return;
    m_page = page;
    m_proxy = scene()->addWidget(page);
    m_proxy->setPos(0, 0);
    // A click gives the page the focus, so keys reach the surface's overlay.
    m_proxy->setFocusPolicy(Qt::StrongFocus);
    // Embedded, the page is a window, whose background Qt would fill on
    // every paint under the page's own paper.
    m_wasOpaque = page->testAttribute(Qt::WA_OpaquePaintEvent);
    page->setAttribute(Qt::WA_OpaquePaintEvent);
    page->show();
    page->installEventFilter(this);
    fitToPage();
}

QWidget *TPageZoomView::Release()
{
    QWidget *page = m_page;
    if (page) {
        page->removeEventFilter(this);
        page->setAttribute(Qt::WA_OpaquePaintEvent, m_wasOpaque);
    }
    if (m_proxy) {
        m_proxy->setWidget(nullptr);
        delete m_proxy;
        m_proxy = nullptr;
    }
    m_page = nullptr;
    return page;
}

void TPageZoomView::FocusPage()
{
    if (m_proxy)
        m_proxy->setFocus(Qt::OtherFocusReason);
}

void TPageZoomView::SetFactor(double factor)
{
    m_factor = factor;
    setTransform(QTransform::fromScale(factor, factor));
    fitToPage();
}

QPoint TPageZoomView::ViewPoint(const QPoint &pagePoint) const
{
    return mapFromScene(QPointF(pagePoint));
}

void TPageZoomView::fitToPage()
{
    const QSize page = m_page ? m_page->size() : QSize();
    scene()->setSceneRect(0, 0, page.width(), page.height());
    resize(int(std::ceil(page.width() * m_factor)), int(std::ceil(page.height() * m_factor)));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Q_EMIT SizeChanged();
}

bool TPageZoomView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Resize)
        fitToPage();
    return QGraphicsView::eventFilter(watched, event);
}

void TPageZoomView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Only the sliver a zoomed size rounds up to lies beyond the page.
    const QRegion around = QRegion(rect.toAlignedRect()) - QRegion(sceneRect().toRect());
    for (const QRect &r : around)
        painter->fillRect(r, backgroundBrush());
}

void TPageZoomView::wheelEvent(QWheelEvent *event)
{
    // The page never scrolls inside the view: the design panel around it
    // scrolls, and zooms on Ctrl+wheel.
    event->ignore();
}
