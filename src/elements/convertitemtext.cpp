#include "elements/convertitem.h"

namespace {

const QString kItemSeparator = QStringLiteral("@@");
const QString kFieldSeparator = QStringLiteral("||");
const QString kNull = QStringLiteral("null");

// Control characters become blanks, runs of blanks one blank, ends trimmed:
// hand-edited files may carry line breaks or indentation inside the text.
QString NormaliseParagraph(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (QChar c : text) {
        if (c.unicode() <= 32) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    return out;
}

QString NullIfEmpty(const QString &value)
{
    return value.isEmpty() ? kNull : value;
}

QString EmptyIfNull(const QString &value)
{
    return value.compare(kNull, Qt::CaseInsensitive) == 0 ? QString() : value;
}

} // namespace

QString ConvertItemsToText(const TConvertItemList &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const TConvertItem &item : items) {
        parts << NullIfEmpty(item.ConvertControl) + kFieldSeparator + QString::number(int(item.ConvertType))
                + kFieldSeparator + NullIfEmpty(item.ConvertParam);
    }
    return parts.join(kItemSeparator);
}

TConvertItemList ConvertItemsFromText(const QString &text)
{
    TConvertItemList items;
    if (text.isEmpty())
        return items;
    const QStringList pieces = text.split(kItemSeparator);
    for (const QString &piece : pieces) {
        const QStringList raw = NormaliseParagraph(piece).split(kFieldSeparator);
        if (raw.size() != 3)
            continue;
        QStringList fields;
        for (const QString &f : raw)
            fields << NormaliseParagraph(f);
        TConvertItem item;
        item.ConvertControl = EmptyIfNull(fields.at(0));
        bool ok = false;
        const int type = fields.at(1).toInt(&ok);
        item.ConvertType = CellConvert::FCellConvertType(ok ? type : 0);
        item.ConvertParam = EmptyIfNull(fields.at(2));
        items << item;
    }
    return items;
}
