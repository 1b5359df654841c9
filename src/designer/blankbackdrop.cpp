#include "designer/blankbackdrop.h"

#include "elements/ctpage.h"
#include "elements/units.h"

#include <QPainter>

TBlankBackdrop::TBlankBackdrop(TctPage *page, const QImage &image, const TBackdropPlacement &placement)
    : QObject(page)
    , m_page(page)
    , m_image(image)
    , m_placement(placement)
{
    setObjectName(QStringLiteral("BlankBackdrop"));
    page->SetBackdropPainter([this](QPainter &painter, const QRect &exposed) { Paint(painter, exposed); });
}

TBlankBackdrop *TBlankBackdrop::Of(const TctPage *page)
{
    return page ? page->findChild<TBlankBackdrop *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TBlankBackdrop *TBlankBackdrop::Set(TctPage *page, const QImage &image, const TBackdropPlacement &placement)
{
    Remove(page);
    return new TBlankBackdrop(page, image, placement);
}

void TBlankBackdrop::Remove(TctPage *page)
{
    if (TBlankBackdrop *old = Of(page)) {
        page->SetBackdropPainter({});
        delete old;
    }
}

void TBlankBackdrop::SetPlacement(const TBackdropPlacement &placement)
{
    if (placement == m_placement)
        return;
    m_placement = placement;
    if (m_page)
        m_page->update();
}

QRect TBlankBackdrop::Target() const
{
    if (!m_page)
        return {};
    const int width = m_placement.WidthMM > 0 ? Units::MMToPixels(m_placement.WidthMM) : m_page->width();
    const int height = m_placement.HeightMM > 0 ? Units::MMToPixels(m_placement.HeightMM) : m_page->height();
    return QRect(Units::MMToPixels(m_placement.LeftMM), Units::MMToPixels(m_placement.TopMM), width, height);
}

void TBlankBackdrop::Paint(QPainter &painter, const QRect &exposed)
{
    const QRect target = Target();
    if (m_image.isNull() || target.isEmpty() || !target.intersects(exposed))
        return;
    if (m_scaled.size() != target.size())
        m_scaled = QPixmap::fromImage(
            m_image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.save();
    painter.setOpacity(qBound(0.0, m_placement.Opacity, 1.0));
    const QRect part = target & exposed;
    painter.drawPixmap(part, m_scaled, part.translated(-target.topLeft()));
    painter.restore();
}
