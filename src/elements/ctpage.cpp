/*
 * Holds one page's elements and paints, in this order, the backdrop with paper around it, the dot
 * grid, the underlay and the bevel. childEvent keeps m_order in step with the children. Elements
 * filters it to live, non-furniture child widgets, and SetCreationIndex reorders within that view.
 */
#include "elements/ctpage.h"

#include "elements/elementcolor.h"
#include "elements/units.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

TctPage::TctPage(QWidget *parent)
    : QWidget(parent)
    , m_color(ElementColor::clBtnFace)
    , m_gridStep(Units::MMToPixels(m_gridSize))
{
    resize(185, 41);
}

void TctPage::SetColor(int color)
{
    m_color = color;
    update();
}

void TctPage::SetDrawGrid(bool on)
{
    m_drawGrid = on;
    update();
}

void TctPage::SetGridColor(int color)
{
    m_gridColor = color;
    update();
}

void TctPage::SetGridSize(ushort millimetres)
{
    m_gridSize = millimetres == 0 ? 1 : millimetres;
    m_gridStep = Units::MMToPixels(m_gridSize);
    update();
}

void TctPage::SetBevelOuter(TBevelCut cut)
{
    m_bevelOuter = cut;
    update();
}

void TctPage::SetBevelWidth(int width)
{
    // Widths below 1 leave the old width in place without a repaint.
    if (width < 1)
        return;
    m_bevelWidth = width;
    update();
}

QList<QWidget *> TctPage::Elements() const
{
    QList<QWidget *> result;
    result.reserve(m_order.size());
    for (const QPointer<QObject> &object : m_order) {
        // Skips deleted objects (the QPointer reads null), non-widgets, children since given
        // another parent, and furniture.
        if (!object || !object->isWidgetType() || object->parent() != this || m_furniture.contains(object))
            continue;
        result.append(static_cast<QWidget *>(object.data()));
    }
    return result;
}

int TctPage::ElementCount() const
{
    return static_cast<int>(Elements().size());
}

void TctPage::SetCreationIndex(QWidget *element, int index)
{
    // The index counts elements only; furniture and other children keep
    // their places around them.
    const QList<QWidget *> elements = Elements();
    const int from = static_cast<int>(elements.indexOf(element));
    if (from < 0)
        return;
    // Clamps, so an index past the end moves the element last. Unlisted elements, and so an empty
    // list, already returned above.
    index = qBound(0, index, static_cast<int>(elements.size()) - 1);
    if (index == from)
        return;
    // The anchor's slot is searched after the removal, because removing the element shifts the
    // later entries.
    QWidget *anchor = elements.at(index);
    qsizetype source = -1;
    for (qsizetype i = 0; i < m_order.size(); ++i)
        if (m_order.at(i) == element)
            source = i;
    m_order.removeAt(source);
    qsizetype target = 0;
    for (qsizetype i = 0; i < m_order.size(); ++i)
        if (m_order.at(i) == anchor)
            target = i;
    // A forward move inserts after the anchor and a backward move before it. Example: m_order is
    // A,F,B,C with furniture F. Moving A to index 2 anchors on C, which sits at 2 after the
    // removal; A is inserted at 3, so the elements become B,C,A.
    m_order.insert(index > from ? target + 1 : target, element);
}

void TctPage::SetFurniture(QWidget *child)
{
    m_furniture.insert(child);
}

void TctPage::SetUnderlayPainter(UnderlayPainter painter)
{
    m_underlay = std::move(painter);
    update();
}

void TctPage::SetBackdropPainter(BackdropPainter painter)
{
    m_backdrop = std::move(painter);
    update();
}

void TctPage::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    QObject *child = event->child();
    if (event->type() == QEvent::ChildAdded) {
        // m_ordered stops a second append. The child may still be under construction here, so its
        // widget type is checked later, in Elements.
        if (!m_ordered.contains(child)) {
            m_ordered.insert(child);
            m_order.append(child);
        }
    } else if (event->type() == QEvent::ChildRemoved) {
        // A child that returns is appended at the end and is no longer furniture.
        m_ordered.remove(child);
        m_order.removeAll(child);
        m_furniture.remove(child);
    }
}

void TctPage::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    Q_EMIT OnMovePage();
}

void TctPage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // The scan paints the paper under itself, so only the paper around it is
    // filled here (a zoomed page is millions of pixels: filling twice shows).
    const QRect covered = m_backdrop ? m_backdrop(painter, exposed) & exposed : QRect();
    const QColor paper = ElementColor::ToQColor(m_color);
    // covered is empty when there is no backdrop or when it covers none of the exposed area. In
    // that case all of the exposed area gets paper.
    if (covered.isEmpty())
        painter.fillRect(exposed, paper);
    else
        for (const QRect &part : QRegion(exposed) - QRegion(covered))
            painter.fillRect(part, paper);

    const int g = m_gridStep;
    const int cw = width();
    const int ch = height();
    // Needs a positive step and a page at least one step tall. Example: step 20 and exposed x
    // 45..130 on a wide page give columns 2..6, so dots fall at 40..120.
    if (m_drawGrid && g > 0 && ch / g > 0 && !exposed.isEmpty()) {
        // Single dots, only those inside the exposed area.
        const int c0 = qMax(0, exposed.left() / g);
        const int c1 = qMin(cw / g, exposed.right() / g);
        const int r0 = qMax(0, exposed.top() / g);
        const int r1 = qMin(ch / g, exposed.bottom() / g);
        QPolygon dots;
        dots.reserve(qsizetype(c1 - c0 + 1) * (r1 - r0 + 1));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                dots.append(QPoint(c * g, r * g));
        // One device pixel per dot at any zoom: cheap, and a dot never grows into a blob.
        QPen pen(ElementColor::ToQColor(m_gridColor), 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawPoints(dots);
    }

    if (m_underlay)
        m_underlay(painter, exposed);

    // bvNone and bvSpace draw nothing. Ring i is inset i pixels; the extra -1 keeps it on the last
    // row and column, because QRect's right and bottom are inclusive.
    if (m_bevelOuter == bvRaised || m_bevelOuter == bvLowered) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = m_bevelOuter == bvRaised ? light : dark;
        const QColor bottomRight = m_bevelOuter == bvRaised ? dark : light;
        for (int i = 0; i < m_bevelWidth; ++i) {
            const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
    }
}
