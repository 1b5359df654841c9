/*
 * Shows a picture and resizes the element to it when AutoSize is on. With Transparent on, painting
 * goes through shownPicture, which builds an ARGB copy with the key colour cut out and caches it.
 * SetPicture drops that cache, so the next paint rebuilds it from the new picture.
 */
#include "elements/ctimage.h"

#include <QPainter>

TctImage::TctImage(QWidget *parent)
    : TctControl(parent)
{
    resize(105, 105);
}

void TctImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    // Otherwise the cached copy of the old picture would keep being painted.
    m_transparentPicture = QImage();
    adjustBounds();
    update();
}

void TctImage::SetStretch(bool on)
{
    m_stretch = on;
    update();
}

void TctImage::SetTransparent(bool on)
{
    m_transparent = on;
    update();
}

void TctImage::SetAutoSize(bool on)
{
    m_autoSize = on;
    adjustBounds();
}

void TctImage::adjustBounds()
{
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

const QImage &TctImage::shownPicture()
{
    if (!m_transparent || m_picture.isNull())
        return m_picture;
    if (m_transparentPicture.isNull()) {
        // The key is the bottom-left pixel and only its RGB part is compared, so alpha is ignored.
        // Matching pixels become fully transparent.
        const QRgb key = m_picture.pixel(0, m_picture.height() - 1);
        m_transparentPicture = m_picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < m_transparentPicture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_transparentPicture.scanLine(y));
            for (int x = 0; x < m_transparentPicture.width(); ++x) {
                if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF))
                    line[x] = 0;
            }
        }
    }
    return m_transparentPicture;
}

void TctImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QImage &picture = shownPicture();
    if (m_stretch)
        painter.drawImage(rect(), picture);
    else
        painter.drawImage(QPoint(0, 0), picture);
}
