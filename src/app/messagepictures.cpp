/*
 * Draws the message-window pictures with QPainter at 32x32 and reduces them to two-level images on
 * a fuchsia key colour, then maps message flags to a picture index. Each Draw call paints one
 * picture by index on a transparent canvas. Flatten then turns the antialiased edges into solid
 * pixels blended over the dialog face colour. TransparentPicture later takes the colour of pixel
 * (1,1) as the key and masks it out, so the key colour must not appear inside the drawn shapes.
 */
#include "app/messagepictures.h"

#include <QBitmap>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr int Size = 32;
const QColor Fuchsia(255, 0, 255);
// Edge pixels are blended over the face colour of a dialog so that they look
// right once the fuchsia around them turns transparent.
const QColor Face(240, 240, 240);

// A fully transparent premultiplied image, so anything left unpainted counts as background in
// Flatten.
QImage Canvas()
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Half-covered pixels become solid, the rest the fuchsia background.
QImage Flatten(const QImage &drawn)
{
    QImage result(Size, Size, QImage::Format_RGB32);
    const QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const QRgb p = src.pixel(x, y);
            const int a = qAlpha(p);
            // Alpha below 128 becomes background, so antialiasing fringes under half coverage
            // vanish instead of showing as faint pixels.
            if (a < 128) {
                result.setPixelColor(x, y, Fuchsia);
                continue;
            }
            // Blends the straight, non-premultiplied channel over Face by its alpha; for a = 200
            // and a black channel, (0*200 + 240*55)/255 gives 51.
            const auto mix = [a](int c, int bg) { return (c * a + bg * (255 - a)) / 255; };
            QColor c(mix(qRed(p), Face.red()), mix(qGreen(p), Face.green()), mix(qBlue(p), Face.blue()));
            // A blended pixel that lands exactly on the key colour is moved one step off it, so
            // the mask does not punch a hole in the shape.
            if (c == Fuchsia)
                c = QColor(254, 0, 254);
            result.setPixelColor(x, y, c);
        }
    }
    return result;
}

QPolygonF Octagon(const QRectF &r)
{
    // Corner cut measured along each edge; for the 27-pixel boxes used here it is 27*(1-1/sqrt
    // 2)/2 + 0.5, about 4.45.
    const double c = r.width() * (1.0 - 1.0 / std::sqrt(2.0)) / 2.0 + 0.5;
    return QPolygonF({ QPointF(r.left() + c, r.top()), QPointF(r.right() - c, r.top()),
        QPointF(r.right(), r.top() + c), QPointF(r.right(), r.bottom() - c),
        QPointF(r.right() - c, r.bottom()), QPointF(r.left() + c, r.bottom()),
        QPointF(r.left(), r.bottom() - c), QPointF(r.left(), r.top() + c) });
}

void DrawCross(QPainter &p, const QRectF &r)
{
    // The two diagonals span the given square corner to corner with a 3.5-wide round-capped white
    // pen.
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void DrawGlyph(QPainter &p, const QRectF &r, const QString &text, const QColor &colour, int pixelSize,
    const QString &family = QStringLiteral("Arial"))
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Exclamation mark drawn as shapes, so it looks the same with any font.
void DrawExclamation(QPainter &p, double cx, double top, double bottom, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The bar ends 2 px above the dot; with top 10 and bottom 26 it is 10.6 px tall and the dot
    // covers 22.6 to 26.
    const double dot = 3.4;
    p.drawRoundedRect(QRectF(cx - 1.8, top, 3.6, bottom - top - dot - 2.0), 1.2, 1.2);
    p.drawEllipse(QRectF(cx - dot / 2, bottom - dot, dot, dot));
}

// Triangle with its apex at (16, 2.5) and base at y 28.5, filled with any brush (flat colour or
// gradient), with the exclamation mark inside.
void DrawTriangle(QPainter &p, const QBrush &fill, const QColor &edge, const QColor &mark)
{
    QPainterPath path;
    path.moveTo(16, 2.5);
    path.lineTo(29.5, 28.5);
    path.lineTo(2.5, 28.5);
    path.closeSubpath();
    p.setPen(QPen(edge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    DrawExclamation(p, 16, 10, 26, mark);
}

// Paints picture 0 to 7; any other index leaves the canvas empty, which Flatten turns into all
// fuchsia.
QImage Draw(int index)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (index) {
    case 0:
        DrawTriangle(p, QColor(255, 214, 0), QColor(120, 90, 0), Qt::black);
        break;
    case 1:
        p.setPen(QPen(QColor(96, 96, 96), 1.2));
        p.setBrush(QColor(192, 192, 192));
        p.drawRoundedRect(QRectF(3.5, 3.5, 25, 25), 3, 3);
        DrawGlyph(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), QColor(0, 0, 160), 22);
        break;
    case 2:
        p.setPen(QPen(QColor(120, 0, 0), 1.2));
        p.setBrush(QColor(214, 24, 24));
        p.drawPolygon(Octagon(QRectF(2.5, 2.5, 27, 27)));
        DrawCross(p, QRectF(10.5, 10.5, 11, 11));
        break;
    case 3:
        p.setPen(QPen(QColor(0, 40, 120), 1.2));
        p.setBrush(QColor(24, 90, 210));
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        DrawExclamation(p, 16, 7, 25, Qt::white);
        break;
    case 4: {
        QLinearGradient shade(0, 2, 0, 29);
        shade.setColorAt(0, QColor(255, 236, 120));
        shade.setColorAt(1, QColor(240, 160, 0));
        DrawTriangle(p, shade, QColor(150, 80, 0), QColor(60, 30, 0));
        break;
    }
    case 5:
        p.setPen(QPen(QColor(120, 0, 0), 1.2));
        p.setBrush(QColor(210, 30, 30));
        p.drawRoundedRect(QRectF(3.5, 3.5, 25, 25), 2, 2);
        DrawCross(p, QRectF(10, 10, 12, 12));
        break;
    case 6: {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(2.5, 3.5, 27, 20), 6, 6);
        QPainterPath tail;
        tail.moveTo(8, 21);
        tail.lineTo(6, 29);
        tail.lineTo(15, 22);
        tail.closeSubpath();
        p.setPen(QPen(QColor(40, 70, 140), 1.2));
        p.setBrush(Qt::white);
        p.drawPath(bubble.united(tail));
        DrawGlyph(p, QRectF(3, 3.5, 26, 20), QStringLiteral("i"), QColor(30, 80, 200), 17,
            QStringLiteral("Times New Roman"));
        break;
    }
    case 7:
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(QColor(200, 0, 0));
        p.drawPolygon(Octagon(QRectF(2.5, 2.5, 27, 27)));
        DrawGlyph(p, QRectF(2, 2, 28, 28), QStringLiteral("STOP"), Qt::white, 8);
        break;
    default:
        break;
    }
    // Painting is ended before Flatten reads the pixels, so all drawing is in the image.
    p.end();
    return Flatten(image);
}

} // namespace

// The list index is the picture number MessagePictureIndex returns; every call redraws all eight.
QList<QImage> MessagePictures32()
{
    QList<QImage> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.append(Draw(i));
    return pictures;
}

QPixmap TransparentPicture(const QImage &picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    // An image only one pixel wide or high gets no mask, since (1,1) lies outside it.
    if (picture.width() > 1 && picture.height() > 1) {
        const QColor key = picture.pixelColor(1, 1);
        // MaskInColor makes every pixel of the key colour transparent.
        pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    }
    return pixmap;
}

int MessagePictureIndex(int flags)
{
    static const struct
    {
        int bit;
        int picture;
    } order[] = {
        { 0x10, 0 },
        { 0x20, 1 },
        { 0x40, 3 },
        { 0x100, 4 },
        { 0x200, 5 },
        { 0x400, 6 },
        { 0x800, 7 },
    };
    // The first table entry whose bit is set wins, so flags with both 0x10 and 0x40 give 0; flags
    // with none of the bits also give 0.
    for (const auto &entry : order) {
        if (flags & entry.bit)
            return entry.picture;
    }
    return 0;
}
