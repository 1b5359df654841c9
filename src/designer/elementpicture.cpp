/*
 * True only for a TctImage whose Picture is null; other objects and nullptr give false.
 */
#include "designer/elementpicture.h"

#include "elements/ctimage.h"

namespace ElementPicture {

bool IsEmptyImage(const QObject *element)
{
    const auto *image = qobject_cast<const TctImage *>(element);
    return image && image->Picture().isNull();
}

} // namespace ElementPicture
