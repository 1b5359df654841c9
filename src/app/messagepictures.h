#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>

// The eight 32x32 pictures of the message window, drawn by the program on a
// fuchsia background (not masked), by index: 0 warning triangle, 1 question
// mark on a grey square, 2 white cross on a red octagon, 3 exclamation mark on
// a blue circle, 4 a second warning triangle, 5 white cross on a red square,
// 6 letter i in a speech bubble, 7 red octagon with STOP.
QList<QImage> MessagePictures32();

// The picture with the colour of its pixel (1,1) made transparent.
QPixmap TransparentPicture(const QImage &picture);

// Index of the picture the message window shows for system box flags.
int MessagePictureIndex(int flags);
