/*
 * Keeps a scan image as a child of a design page and registers Paint as the page's backdrop
 * painter. The page calls Paint with the exposed rectangle, and Paint draws the paper colour and
 * the scan, at its opacity, into the exposed part of Target. Set replaces any earlier backdrop
 * through Remove. Remove unhooks the painter before deleting the object, so the page keeps no
 * callback into it.
 */
#include "designer/blankbackdrop.h"

#include "elements/ctpage.h"
#include "elements/elementcolor.h"
#include "elements/units.h"

#include <QPainter>

TBlankBackdrop::TBlankBackdrop(TctPage *page, const QImage &image, const TBackdropPlacement &placement)
    : QObject(page)
    , m_page(page)
    , m_image(image)
    , m_placement(placement)
{
    setObjectName(QStringLiteral("BlankBackdrop"));
    page->SetBackdropPainter(
        [this](QPainter &painter, const QRect &exposed) { return Paint(painter, exposed); });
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
    // A width or height of 0 or less means the page's own width or height in pixels.
    const int width = m_placement.WidthMM > 0 ? Units::MMToPixels(m_placement.WidthMM) : m_page->width();
    const int height = m_placement.HeightMM > 0 ? Units::MMToPixels(m_placement.HeightMM) : m_page->height();
    return QRect(Units::MMToPixels(m_placement.LeftMM), Units::MMToPixels(m_placement.TopMM), width, height);
}

QRect TBlankBackdrop::Paint(QPainter &painter, const QRect &exposed)
{
    const QRect target = Target();
    // An empty result means nothing of exposed was painted.
    if (!m_page || m_image.isNull() || target.isEmpty() || !target.intersects(exposed))
        return {};
    const QColor paper = ElementColor::ToQColor(m_page->Color());
    const QTransform world = painter.worldTransform();
    const QRect shown = world.mapRect(QRectF(target)).toAlignedRect();
    // Scaled once to the pixels it covers on the device (a zoomed page has
    // more than the page), so a paint is a plain copy. Beyond both the scan's
    // and the page's size the scan is stretched instead of kept in a huge copy.
    const bool plain = world.type() <= QTransform::TxScale;
    const qint64 most
        = qMax(qint64(m_image.width()) * m_image.height(), qint64(target.width()) * target.height());
    // The cache is used only for a plain scale or translation. Example: a 2480×3508 scan has
    // 8,699,840 pixels. Shown at 1588×2246 it needs 3,566,648, which is under that bound, so it is
    // cached. A rotation or a larger area takes the stretching path instead.
    const bool cached = plain && qint64(shown.width()) * shown.height() <= most;
    if (cached) {
        // A new shown size, such as after zooming, rescales the scan and drops the blend, which
        // was made from the old scale.
        if (m_scaled.size() != shown.size()) {
            m_scaled = m_image.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_composed = QImage();
        }
        const double opacity = qBound(0.0, m_placement.Opacity, 1.0);
        if (m_composed.isNull() || paper != m_composedPaper || opacity != m_composedOpacity) {
            // Opaque paper makes an opaque picture, which is copied, not blended.
            m_composed = QImage(shown.size(),
                paper.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            m_composed.fill(paper);
            QPainter blend(&m_composed);
            blend.setOpacity(opacity);
            blend.drawImage(0, 0, m_scaled);
            m_composedPaper = paper;
            m_composedOpacity = opacity;
        }
        painter.save();
        // The transform is reset because shown is already in device pixels; only the exposed part
        // of the cached image is copied.
        painter.resetTransform();
        const QRect part = shown & world.mapRect(QRectF(exposed)).toAlignedRect();
        painter.drawImage(part, m_composed, part.translated(-shown.topLeft()));
    } else {
        painter.save();
        const QRect part = target & exposed;
        painter.fillRect(part, paper);
        painter.setOpacity(qBound(0.0, m_placement.Opacity, 1.0));
        // fx and fy are ratios of scan pixels to page pixels. A 2000-pixel-wide scan over a
        // 1000-pixel target gives fx 2, so a part starting 100 pixels in reads from scan x 200.
        const double fx = double(m_image.width()) / target.width();
        const double fy = double(m_image.height()) / target.height();
        const QRectF source((part.left() - target.left()) * fx, (part.top() - target.top()) * fy,
            part.width() * fx, part.height() * fy);
        painter.drawImage(QRectF(part), m_image, source);
    }
    painter.restore();
    return target & exposed;
}
