#include "elements/convertitem.h"

QString ConvertItemsToText(const TConvertItemList &)
{
    return {};
}

TConvertItemList ConvertItemsFromText(const QString &)
{
    return {};
}
