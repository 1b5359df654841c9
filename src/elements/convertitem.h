#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Link conditions between input elements. Templates store the ordinal, so the
// order of the values is fixed. The underlying type is int so that an unknown
// ordinal read from a file survives a save unchanged.
namespace CellConvert {
Q_NAMESPACE

enum FCellConvertType : int {
    cctNone,
    cctBankFloat,
    cctOnlyFloat,
    cctFull,
    cctDateText,
    cctDateInc,
    cctIncrement,
    cctEqual,
    cctClear,
    cctDisabled,
    cctNecessary,
    cctDirectory
};
Q_ENUM_NS(FCellConvertType)

constexpr int ConvertTypeCount = 12;

// Identifier of a value ("cctEqual"); empty outside 0..11.
QString Identifier(int ordinal);
// Text of the link dialog's condition list; empty outside 0..11.
QString DialogText(int ordinal);
// The twelve dialog texts, indexed by ordinal.
QStringList DialogTexts();
// Caption of the property inspector; the identifier where there is no caption.
QString InspectorCaption(int ordinal);

} // namespace CellConvert

// One link of an element: partner element, condition and a free parameter.
struct TConvertItem
{
    QString ConvertControl;
    CellConvert::FCellConvertType ConvertType = CellConvert::cctNone;
    QString ConvertParam;

    friend bool operator==(const TConvertItem &a, const TConvertItem &b)
    {
        return a.ConvertControl == b.ConvertControl && a.ConvertType == b.ConvertType
            && a.ConvertParam == b.ConvertParam;
    }
    friend bool operator!=(const TConvertItem &a, const TConvertItem &b) { return !(a == b); }
};

using TConvertItemList = QList<TConvertItem>;

// The stored text form of a link list: items joined by "@@", each item
// partner||type||parameter with "null" for an empty partner or parameter.
QString ConvertItemsToText(const TConvertItemList &items);
TConvertItemList ConvertItemsFromText(const QString &text);

// The ordered link list an element owns (a child QObject of the element,
// published as its ConvertItems property). Code that cannot see this class
// reaches the list by name through its Text property (the stored text form).
class TConvertItems : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Count READ Count)

public:
    explicit TConvertItems(QObject *parent = nullptr);

    int Count() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    const TConvertItem &Item(int index) const { return m_items.at(index); }
    const TConvertItemList &Items() const { return m_items; }

    void Add(const TConvertItem &item);
    void Clear();
    void SetItems(const TConvertItemList &items);

    QString Text() const;
    void SetText(const QString &text);

Q_SIGNALS:
    void Changed();

private:
    TConvertItemList m_items;
};
