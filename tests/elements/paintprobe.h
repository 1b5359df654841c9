/*
 * Renders a widget tree into an image pre-filled with a known colour, then measures the pixels
 * that differ from that colour: as a bounding box, or as counts along one row or one column. The
 * measuring helpers must be given the same background that was used for rendering.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// Renders a widget onto a known background so that unpainted pixels show.
inline QImage RenderOnto(QWidget *widget, QColor background = QColor(255, 0, 255))
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(background);
    // Only DrawChildren is passed, not DrawWindowBackground, so any area the widget does not paint
    // itself keeps the fill colour.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QColor PixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Bounding rectangle of the pixels that differ from the background.
inline QRect InkBounds(const QImage &image, QColor background)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so an
    // image with no differing pixel returns a null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline int InkInRow(const QImage &image, int y, QColor background)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) != background;
    return count;
}

inline int InkInColumn(const QImage &image, int x, QColor background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixelColor(x, y) != background;
    return count;
}
