#pragma once

class QObject;

// Whether an element is a picture element that holds no picture yet.
namespace ElementPicture {
bool IsEmptyImage(const QObject *element);
} // namespace ElementPicture
