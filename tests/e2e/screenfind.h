#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Finding things in a screen picture, the way a person looks for them.

// The bounding box of the pixels of one colour.
QRect AreaOf(const QImage &image, QRgb colour);
// The centre of the spot where the picture's opaque pixels show best;
// (-1, -1) when nine in ten of them match nowhere.
QPoint Find(const QImage &screen, const QImage &picture);
