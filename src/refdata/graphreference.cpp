/*
 * Loads the reference books and their fields from the catalog tables into TGraphReference, a
 * vector sorted by the caseless key of each book name. Each TRefItem holds its fields with
 * captions already reduced to the dictionary language. Load reads the book table and opens the
 * field table once, at the first new book. It then tries a single pass (ReadAllFields): if that
 * works, books take their fields from the resulting hash; otherwise each book searches the field
 * table through SetID. The field table is reachable through m_fieldTable only while Load runs.
 */
#include "refdata/graphreference.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dberror.h"
#include "refdata/dictionarylanguage.h"
#include "refdata/textkey.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Used by FieldTextOf for names and captions; book order and book lookup use CaselessKey instead.
int compareText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

// Every book's fields from one pass over the table in its index order,
// instead of a search per book. Nothing when the pass could differ from the
// searches (a key that is not a whole number of int range, a missing column,
// a read error): the searches then run as they always did.
std::optional<QHash<int, TRefFields>> ReadAllFields(TDBTable &table)
{
    const int idColumn = table.FieldIndex(QStringLiteral("ID"));
    const int nameColumn = table.FieldIndex(QStringLiteral("FIELDNAME"));
    const int descriptionColumn = table.FieldIndex(QStringLiteral("DESCRIPTION"));
    if (!table.Active() || idColumn < 0 || nameColumn < 0 || descriptionColumn < 0)
        return std::nullopt;
    QHash<int, TRefFields> books;
    try {
        // Rows of one ID are appended in table order. With the table opened on index
        // "ID;COLINDEX", each book's fields keep column order, as the per-book search would give.
        for (table.First(); !table.Eof(); table.Next()) {
            const QVariant id = table.Value(idColumn);
            qlonglong key = 0;
            switch (id.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
                key = id.toLongLong();
                break;
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                // Qt's PostgreSQL driver gives a bigint that is not negative unsigned.
                if (id.toULongLong() > qulonglong(std::numeric_limits<int>::max()))
                    return std::nullopt;
                key = qlonglong(id.toULongLong());
                break;
            default:
                return std::nullopt;
            }
            // For example, a LongLong 3000000000 is outside int range, so Load falls back to
            // searching per book.
            if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max())
                return std::nullopt;
            TRefField field;
            field.FieldName = table.Value(nameColumn).toString();
            field.Caption = DictionaryTextPart(table.Value(descriptionColumn).toString());
            books[int(key)].push_back(std::move(field));
        }
    } catch (const EDatabaseError &) {
        // A read error partway through discards the partial hash instead of returning short lists.
        return std::nullopt;
    }
    return books;
}

} // namespace

TRefItem::TRefItem(TGraphReference *owner)
    : m_owner(owner)
{
}

void TRefItem::SetID(int id)
{
    // Setting the current ID again does nothing, so the fields are not reloaded.
    if (id == m_id)
        return;
    m_fields.clear();
    m_descriptions.reset();
    // The ID is reset before the checks, so any early return leaves ID -1 and no fields.
    m_id = -1;
    ReadDictionaryLanguage();
    TDBTable *table = m_owner ? m_owner->FieldTable() : nullptr;
    if (!table || !table->Active() || id < 0)
        return;
    m_id = id;
    loadFields(*table, id);
}

void TRefItem::loadFields(TDBTable &table, int id)
{
    // FindKey positions the table on the first row of the ID. The loop then reads consecutive rows
    // while the ID matches, which relies on the table being ordered by ID. When the key is not
    // found, the ID stays set with no fields.
    if (!table.FindKey({ id }))
        return;
    const int idColumn = table.FieldIndex(QStringLiteral("ID"));
    const int nameColumn = table.FieldIndex(QStringLiteral("FIELDNAME"));
    const int descriptionColumn = table.FieldIndex(QStringLiteral("DESCRIPTION"));
    if (idColumn < 0 || nameColumn < 0 || descriptionColumn < 0)
        return;
    for (; !table.Eof() && table.Value(idColumn).toInt() == id; table.Next()) {
        TRefField field;
        field.FieldName = table.Value(nameColumn).toString();
        field.Caption = DictionaryTextPart(table.Value(descriptionColumn).toString());
        m_fields.push_back(std::move(field));
    }
}

void TRefItem::SetFields(int id, TRefFields fields)
{
    m_id = id;
    m_fields = std::move(fields);
    m_descriptions.reset();
}

const QStringList &TRefItem::Descriptions() const
{
    // Built lazily; SetID and SetFields drop the cache. The returned reference stays valid until
    // one of them is called.
    if (!m_descriptions) {
        QStringList list;
        list.reserve(qsizetype(m_fields.size()));
        for (const TRefField &f : m_fields)
            list << f.Caption;
        m_descriptions = std::move(list);
    }
    return *m_descriptions;
}

QString TRefItem::FieldTextOf(const QString &text, bool fromName) const
{
    for (const TRefField &f : m_fields) {
        // The first match wins. For example, with fromName true, "amount" matches FieldName
        // "AMOUNT" and returns that field's Caption.
        if (compareText(fromName ? f.FieldName : f.Caption, text) == 0)
            return fromName ? f.Caption : f.FieldName;
    }
    return {};
}

TGraphReference::TGraphReference() = default;
TGraphReference::~TGraphReference() = default;

void TGraphReference::Clear()
{
    m_items.clear();
}

int TGraphReference::find(const QString &name) const
{
    // The key must compare exactly like the CaselessKey stored by insert, because the binary
    // search assumes that order.
    const TCaselessKeyBuffer buffer(name);
    const QStringView key = buffer.View();
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), key,
        [](const Entry &e, QStringView k) { return QStringView(e.key).compare(k) < 0; });
    return it != m_items.end() && QStringView(it->key) == key ? int(it - m_items.begin()) : -1;
}

bool TGraphReference::insert(const QString &name, std::unique_ptr<TRefItem> item)
{
    QString key = CaselessKey(name);
    const auto it = std::lower_bound(
        m_items.begin(), m_items.end(), key, [](const Entry &e, const QString &k) { return e.key < k; });
    // A duplicate caseless name is rejected, and the passed item is destroyed on return.
    if (it != m_items.end() && it->key == key)
        return false;
    m_items.insert(it, Entry { std::move(key), name, std::move(item) });
    return true;
}

bool TGraphReference::AddBook(const QString &name, int id, TRefFields fields)
{
    auto item = std::make_unique<TRefItem>(this);
    item->SetFields(id, std::move(fields));
    return insert(name, std::move(item));
}

bool TGraphReference::Load()
{
    // Clearing first means a failed load leaves an empty list rather than stale books.
    Clear();
    ReadDictionaryLanguage();
    std::unique_ptr<TDBTable> books
        = OpenCatalogTable(Catalog::Books, {}, { QStringLiteral("ID"), QStringLiteral("NAME") });
    if (!books)
        return false;
    const int idColumn = books->FieldIndex(QStringLiteral("ID"));
    const int nameColumn = books->FieldIndex(QStringLiteral("NAME"));
    // A book table without ID or NAME columns counts as read: the result is true with no books.
    if (idColumn < 0 || nameColumn < 0)
        return true;

    std::unique_ptr<TDBTable> fields;
    std::optional<QHash<int, TRefFields>> allFields;
    QHash<int, const TRefItem *> givenFields;
    // Release clears m_fieldTable on every exit, including a thrown error. Declared after
    // `fields`, it is destroyed first, so the pointer is gone before the table closes.
    struct Release
    {
        TDBTable *&table;
        ~Release() { table = nullptr; }
    } release { m_fieldTable };
    try {
        for (; !books->Eof(); books->Next()) {
            const QString name = DictionaryTextPart(books->Value(nameColumn).toString());
            const int id = books->Value(idColumn).toInt();
            // The first book of a caseless name wins; later ones are skipped before any field
            // work.
            if (find(name) >= 0)
                continue;
            // Opened lazily, so a book table with no new names never opens the field table.
            if (!fields) {
                fields = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"),
                    { QStringLiteral("ID"), QStringLiteral("FIELDNAME"), QStringLiteral("DESCRIPTION") });
                m_fieldTable = fields.get();
                if (fields)
                    allFields = ReadAllFields(*fields);
            }
            auto item = std::make_unique<TRefItem>(this);
            // A negative ID takes the SetID path, which leaves the book with ID -1.
            if (allFields && id >= 0) {
                // The fields move to the first book of their ID; another
                // book of that ID copies them from it.
                TRefItem *book = item.get();
                if (!insert(name, std::move(item)))
                    continue;
                // For example, with two books of ID 7, the first moves the hash's list out. The
                // second must copy from the first book, because the hash entry is now empty.
                if (const TRefItem *earlier = givenFields.value(id)) {
                    book->SetFields(id, earlier->BookFields());
                } else {
                    const auto own = allFields->find(id);
                    // A book with no field rows gets an empty list.
                    book->SetFields(id, own != allFields->end() ? std::move(own.value()) : TRefFields());
                    givenFields.insert(id, book);
                }
                continue;
            }
            // Fallback path: SetID searches the field table, open through m_fieldTable, for this
            // one book.
            item->SetID(id);
            insert(name, std::move(item));
        }
    } catch (const EDatabaseError &) {
        // A table that fails halfway is not read: no silently shortened lists.
        Clear();
        return false;
    }
    return true;
}

QString TGraphReference::Name(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)].name : QString();
}

TRefItem *TGraphReference::Item(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)].item.get() : nullptr;
}

QStringList TGraphReference::Names() const
{
    QStringList names;
    names.reserve(qsizetype(m_items.size()));
    for (const Entry &e : m_items)
        names << e.name;
    return names;
}

TRefItem *TGraphReference::FindByName(const QString &name) const
{
    const int i = find(name);
    return i >= 0 ? m_items[size_t(i)].item.get() : nullptr;
}

TRefItem *TGraphReference::FindById(int id, QString *name) const
{
    // Linear scan in name order, so among books sharing an ID the first by name is returned.
    for (const Entry &e : m_items) {
        if (e.item->ID() == id) {
            if (name)
                *name = e.name;
            return e.item.get();
        }
    }
    if (name)
        name->clear();
    return nullptr;
}
