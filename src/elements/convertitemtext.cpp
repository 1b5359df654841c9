#include "elements/convertitem.h"

#include "core/linktext.h"

// The stored form is the field records' one: both go through LinkText, so an
// element and its record never read the same text differently.
QString ConvertItemsToText(const TConvertItemList &items)
{
    QList<LinkText::TLink> links;
    links.reserve(items.size());
    for (const TConvertItem &item : items)
        links.append({ item.ConvertControl, int(item.ConvertType), item.ConvertParam });
    return LinkText::Encode(links);
}

TConvertItemList ConvertItemsFromText(const QString &text)
{
    TConvertItemList items;
    for (const LinkText::TLink &link : LinkText::Parse(text)) {
        TConvertItem item;
        item.ConvertControl = link.control;
        item.ConvertType = CellConvert::FCellConvertType(link.type);
        item.ConvertParam = link.param;
        items << item;
    }
    return items;
}
