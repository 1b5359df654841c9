/*
 * Finds things in a screen picture by colour. AreaOf boxes every pixel of one RGB colour. Find
 * slides a picture over the screen, counts how many of its opaque pixels match, and returns the
 * centre of the best spot only when it matches nine in ten.
 */
#include "screenfind.h"

#include <QList>

// The bounding box of the pixels of one colour.
QRect AreaOf(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off on both sides, so a grab's alpha byte never blocks a match.
            if ((line[x] & 0xffffff) == (colour & 0xffffff))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Where the picture's opaque pixels show best; the centre of that spot.
QPoint Find(const QImage &screen, const QImage &picture)
{
    QList<QPoint> solid;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                solid << QPoint(x, y);
    int best = 0;
    QPoint where(-1, -1);
    for (int y = 0; y + picture.height() <= screen.height(); ++y) {
        for (int x = 0; x + picture.width() <= screen.width(); ++x) {
            int hits = 0;
            for (const QPoint &p : solid) {
                const QRgb a = screen.pixel(x + p.x(), y + p.y());
                const QRgb b = picture.pixel(p);
                if (qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24
                    && qAbs(qBlue(a) - qBlue(b)) < 24)
                    ++hits;
            }
            // Strictly greater, so on a tie the first spot in row order is kept.
            if (hits > best) {
                best = hits;
                where = QPoint(x + picture.width() / 2, y + picture.height() / 2);
            }
        }
    }
    // Integer form of best >= 90% of solid: of 200 opaque pixels, 180 hits pass and 179 fail. With
    // no opaque pixels, best stays 0 and where stays (-1, -1).
    return best * 10 >= solid.size() * 9 ? where : QPoint(-1, -1);
}
