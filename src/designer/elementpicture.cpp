#include "designer/elementpicture.h"

#include "elements/elementregistry.h"
#include "refdata/propertyaccess.h"

#include <QImage>
#include <QPixmap>
#include <QVariant>

namespace ElementPicture {

bool IsEmptyImage(const QObject *element)
{
    if (ElementRegistry::KindOf(element) != ElementRegistry::KindImage)
        return false;
    const QVariant picture = PropertyAccess::ReadProperty(element, QStringLiteral("Picture"));
    if (!picture.isValid() || picture.isNull())
        return true;
    if (picture.canConvert<QPixmap>() && picture.metaType() == QMetaType::fromType<QPixmap>())
        return picture.value<QPixmap>().isNull();
    if (picture.metaType() == QMetaType::fromType<QImage>())
        return picture.value<QImage>().isNull();
    if (picture.metaType() == QMetaType::fromType<QByteArray>())
        return picture.toByteArray().isEmpty();
    return false;
}

} // namespace ElementPicture
