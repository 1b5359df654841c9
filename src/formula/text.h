#pragma once

#include "formula/conversions.h"
#include "formula/textutil.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <unordered_map>

// The formula language's variable store. Names are upper-cased (Cyrillic
// included); each variable owns a numbered value slot, handed out in the order
// of first definition. Removing the last-defined variable lets the next new one
// reuse its slot, exactly as the index text form below describes.
class TText
{
public:
    void Clear();
    bool Exists(const QString &name) const;
    QString GetValue(const QString &name) const;
    void SetValue(const QString &name, const QString &value);
    void Remove(const QString &name);
    // Lines "name=value": the part before the first "=" is the name, the rest
    // the value, neither trimmed. Lines without "=" are skipped.
    void LoadFromText(const QString &text);

    // Upper-cased names in the order they were first defined.
    QStringList Names() const;
    // ";NAME=slot" per variable, in definition order.
    QString IndexText() const;
    // Highest slot handed out so far.
    int Count() const { return m_count; }
    // Slot of a defined variable, 0 when it is not defined.
    int SlotOf(const QString &name) const;
    bool IsEmpty() const { return m_slots.empty(); }

    // A name holding ";" or "=" cannot be stored; such names are refused.
    static bool IsValidName(const QString &name);
    static QString NormalName(const QString &name);

private:
    // Keys are stored upper-cased; hashing and comparing ignore the case of
    // Latin letters, so a Latin name is found without being converted first.
    struct KeyHash
    {
        size_t operator()(const QString &key) const noexcept;
    };
    struct KeyEqual
    {
        bool operator()(const QString &a, const QString &b) const noexcept;
    };
    using SlotMap = std::unordered_map<QString, int, KeyHash, KeyEqual>;
    SlotMap::const_iterator find(const QString &name) const;

    SlotMap m_slots; // NAME -> slot
    QMap<int, QString> m_order; // slot -> NAME; slots grow with definition order
    QVector<QString> m_values; // indexed by slot, slot 0 unused
    int m_count = 0;
};
