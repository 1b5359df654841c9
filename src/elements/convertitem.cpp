/*
 * Supplies the texts of the link conditions and the link list that signals its changes. Rows of
 * kTexts are indexed by ordinal, so they follow the enum order. An ordinal outside 0..11 gives
 * empty text from every lookup.
 */
#include "elements/convertitem.h"

#include <QMetaEnum>

namespace {

using CellConvert::ConvertTypeCount;

// Dialog text and inspector caption per ordinal; a null caption means the
// inspector shows the identifier. The double blanks are the captions' own.
struct ConvertTypeTexts
{
    const char *dialog;
    const char *caption;
};

// The array's size is ConvertTypeCount, so each ordinal needs a row.
constexpr ConvertTypeTexts kTexts[ConvertTypeCount] = {
    { "Без преобразования", "без преобразования" },
    { "Сумма прописью (кратко)", "Сумма прописью (кратко)" },
    { "Число прописью", "Число прописью" },
    { "Сумма прописью (полностью)", "Сумма прописью (полностью)" },
    { "Дата (прописью)", "Дата (прописью)" },
    { "Дата (автоувеличение)", "Дата  (автоувеличение)" },
    { "Данные (автоувеличение)", "Данные  (автоувеличение)" },
    { "Сделать равным", "Сделать равным" },
    { "Очистить и заблокировать", "Очистить" },
    { "Заблокировать для правки", nullptr },
    { "Обязательно для заполнения", nullptr },
    { "Данные из справочника", nullptr },
};

bool InRange(int ordinal)
{
    return ordinal >= 0 && ordinal < ConvertTypeCount;
}

} // namespace

namespace CellConvert {

QString Identifier(int ordinal)
{
    if (!InRange(ordinal))
        return {};
    // valueToKey finds the name by value, which equals the ordinal because the values run from 0
    // without gaps.
    return QString::fromLatin1(QMetaEnum::fromType<FCellConvertType>().valueToKey(ordinal));
}

QString DialogText(int ordinal)
{
    return InRange(ordinal) ? QString::fromUtf8(kTexts[ordinal].dialog) : QString();
}

QStringList DialogTexts()
{
    QStringList texts;
    texts.reserve(ConvertTypeCount);
    for (int i = 0; i < ConvertTypeCount; ++i)
        texts << DialogText(i);
    return texts;
}

QString InspectorCaption(int ordinal)
{
    if (!InRange(ordinal))
        return {};
    // The last three ordinals have no caption and show their identifier instead.
    return kTexts[ordinal].caption ? QString::fromUtf8(kTexts[ordinal].caption) : Identifier(ordinal);
}

} // namespace CellConvert

TConvertItems::TConvertItems(QObject *parent)
    : QObject(parent)
{
}

void TConvertItems::Add(const TConvertItem &item)
{
    m_items.append(item);
    // Changed is emitted on every call, even for a duplicate item.
    Q_EMIT Changed();
}

void TConvertItems::Clear()
{
    // Clearing an empty list emits nothing.
    if (m_items.isEmpty())
        return;
    m_items.clear();
    Q_EMIT Changed();
}

void TConvertItems::SetItems(const TConvertItemList &items)
{
    // An equal list, compared item by item, emits nothing.
    if (m_items == items)
        return;
    m_items = items;
    Q_EMIT Changed();
}

QString TConvertItems::Text() const
{
    return ConvertItemsToText(m_items);
}

void TConvertItems::SetText(const QString &text)
{
    // This goes through SetItems, so a text that gives the current list emits nothing.
    SetItems(ConvertItemsFromText(text));
}
