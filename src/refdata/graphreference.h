#pragma once

#include "refdata/reffield.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TDBTable;
class TGraphReference;

// One reference book with its fields in the field table's order.
class TRefItem
{
public:
    explicit TRefItem(TGraphReference *owner);

    int ID() const { return m_id; }
    // Setting a new identifier reloads the fields from the owner's open field
    // table; without one the book keeps ID -1 and no fields.
    void SetID(int id);

    const TRefFields &BookFields() const { return m_fields; }
    // Field descriptions in field order; built on first request and kept.
    const QStringList &Descriptions() const;
    // From name: the Caption of the first field named `text`; otherwise the
    // FieldName of the first field described by `text`. Ignores case; empty
    // when nothing matches.
    QString FieldTextOf(const QString &text, bool fromName) const;

    // Building by hand (tests, tools).
    void SetFields(int id, TRefFields fields);

private:
    void loadFields(TDBTable &table, int id);

    TGraphReference *m_owner;
    int m_id = -1;
    TRefFields m_fields;
    mutable std::optional<QStringList> m_descriptions;
};

// The reference books by name (first book of a name wins), ignoring case
// (see CaselessKey for the order).
class TGraphReference
{
public:
    TGraphReference();
    ~TGraphReference();
    TGraphReference(const TGraphReference &) = delete;
    TGraphReference &operator=(const TGraphReference &) = delete;

    // Clears and reads the book and field tables. False when the book table
    // does not open.
    bool Load();

    int Count() const { return int(m_items.size()); }
    QString Name(int index) const;
    TRefItem *Item(int index) const;
    QStringList Names() const;

    TRefItem *FindByName(const QString &name) const;
    // First book in name order with that ID, and its name; none and empty when
    // there is no such book.
    TRefItem *FindById(int id, QString *name = nullptr) const;

    // The field table is open only while the books load.
    TDBTable *FieldTable() const { return m_fieldTable; }

    // Building by hand (tests, tools): the book is ignored (and false returned)
    // when the name is already present.
    bool AddBook(const QString &name, int id, TRefFields fields);
    void Clear();

private:
    struct Entry
    {
        QString key; // CaselessKey of the name
        QString name;
        std::unique_ptr<TRefItem> item;
    };
    bool insert(const QString &name, std::unique_ptr<TRefItem> item);
    int find(const QString &name) const;

    std::vector<Entry> m_items;
    TDBTable *m_fieldTable = nullptr;
};
