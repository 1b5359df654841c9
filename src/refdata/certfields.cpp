/*
 * Builds a caseless dictionary of the policy fields from the catalog's policy-field table and
 * answers lookups by caption or by field name. Load opens the table with only the columns it reads
 * and hands it to LoadFrom, which skips hidden rows, copies each other row into an owned record
 * through Add, and ends with Finish. Finish rebuilds two sorted vectors of pointers into those
 * records: captions with duplicates dropped, field names kept whole. Lookups binary-search these
 * vectors in the same CaselessKey order, and indexed access follows caption order. A missing
 * table, a missing column or a database error while reading leaves the dictionary empty and
 * unavailable.
 */
#include "refdata/certfields.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dberror.h"
#include "refdata/dictionarylanguage.h"
#include "refdata/textkey.h"

#include <algorithm>

namespace {

// HIDECONSTR may arrive as text: after trimming, "true" in any case or "1" is true and any other
// string false, so " TRUE " hides a row and "yes" does not; other types use QVariant's own
// conversion.
bool toBool(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1");
    }
    return v.toBool();
}

// The searched text becomes a caseless key the same way Finish built the stored keys, so the
// lower_bound order matches the sort; a field is returned only on an exact key match, else null.
// Among equal keys lower_bound lands on the first, which after the stable sort is the first in
// table order.
template <typename Entry> const TRefField *findIn(const std::vector<Entry> &list, const QString &text)
{
    const TCaselessKeyBuffer buffer(text);
    const QStringView key = buffer.View();
    const auto it = std::lower_bound(list.begin(), list.end(), key,
        [](const Entry &e, QStringView k) { return QStringView(e.key).compare(k) < 0; });
    return it != list.end() && QStringView(it->key) == key ? it->field : nullptr;
}

} // namespace

TCertFields::TCertFields() = default;
TCertFields::~TCertFields() = default;

// The index vectors only hold pointers into m_records, so they are emptied with it.
void TCertFields::Clear()
{
    m_byCaption.clear();
    m_byFieldName.clear();
    m_records.clear();
    m_available = false;
}

// Each copy sits behind its own unique_ptr, so its address stays fixed while m_records grows; it
// becomes findable only after Finish rebuilds the indexes.
void TCertFields::Add(const TRefField &field)
{
    m_records.push_back(std::make_unique<TRefField>(field));
}

void TCertFields::Finish(bool available)
{
    m_byCaption.clear();
    m_byFieldName.clear();
    m_byCaption.reserve(m_records.size());
    m_byFieldName.reserve(m_records.size());
    for (const auto &r : m_records) {
        m_byCaption.push_back({ CaselessKey(r->Caption), r.get() });
        m_byFieldName.push_back({ CaselessKey(r->FieldName), r.get() });
    }
    const auto byKey = [](const Entry &a, const Entry &b) { return a.key < b.key; };
    // Stable: of several fields with one caption the first in table order stays.
    std::stable_sort(m_byCaption.begin(), m_byCaption.end(), byKey);
    // After sorting, equal captions are adjacent, and unique keeps the first of each run; Count
    // therefore counts distinct captions, not records. Field names are not deduplicated.
    m_byCaption.erase(std::unique(m_byCaption.begin(), m_byCaption.end(),
                          [](const Entry &a, const Entry &b) { return a.key == b.key; }),
        m_byCaption.end());
    std::stable_sort(m_byFieldName.begin(), m_byFieldName.end(), byKey);
    m_available = available;
}

void TCertFields::Load()
{
    Clear();
    const int language = ReadDictionaryLanguage();
    // Language 0 reads the Russian captions; any other value the Ukrainian ones.
    const QString caption = language == 0 ? QStringLiteral("CAPTION_RU") : QStringLiteral("CAPTION_UA");
    std::unique_ptr<TDBTable> table = OpenCatalogTable(Catalog::PolicyFields,
        QStringLiteral("DATASETID;FIELDNAME"),
        { QStringLiteral("DATASETID"), QStringLiteral("FIELDNAME"), QStringLiteral("HIDECONSTR"), caption });
    // No table: an empty dictionary marked unavailable, so callers keep their stored keys.
    if (!table) {
        Finish(false);
        return;
    }
    // The language read once: the table was opened to read that caption.
    LoadFrom(*table, language);
}

void TCertFields::LoadFrom(TDBTable &table, int language)
{
    Clear();
    const int dataset = table.FieldIndex(QStringLiteral("DATASETID"));
    const int name = table.FieldIndex(QStringLiteral("FIELDNAME"));
    const int hidden = table.FieldIndex(QStringLiteral("HIDECONSTR"));
    const int captionRu = table.FieldIndex(QStringLiteral("CAPTION_RU"));
    const int captionUa = table.FieldIndex(QStringLiteral("CAPTION_UA"));
    // All five columns must exist, even though only one caption column is read; any missing one
    // gives an empty, unavailable dictionary.
    if (dataset < 0 || name < 0 || hidden < 0 || captionRu < 0 || captionUa < 0) {
        Finish(false);
        return;
    }
    const int caption = language == 0 ? captionRu : captionUa;
    try {
        // Reads from the current record to the end; OpenCatalogTable leaves the table on its first
        // record.
        for (; !table.Eof(); table.Next()) {
            if (toBool(table.Value(hidden)))
                continue;
            TRefField field;
            field.FieldName = table.Value(name).toString();
            field.Caption = table.Value(caption).toString();
            field.DatasetID = table.Value(dataset).toInt();
            Add(field);
        }
    } catch (const EDatabaseError &) {
        // Half a dictionary would silently drop bindings: treat it as unreadable.
        Clear();
        Finish(false);
        table.Close();
        return;
    }
    // A table with no visible rows still counts as available, with Count 0.
    table.Close();
    Finish(true);
}

QString TCertFields::Caption(int index) const
{
    // The index counts in caption order; out of range gives an empty string.
    return index >= 0 && index < Count() ? m_byCaption[size_t(index)].field->Caption : QString();
}

const TRefField *TCertFields::Field(int index) const
{
    return index >= 0 && index < Count() ? m_byCaption[size_t(index)].field : nullptr;
}

// A linear scan of the caption index, so duplicate captions already dropped stay dropped here too.
QStringList TCertFields::CaptionsOfDataset(int datasetId) const
{
    QStringList captions;
    for (const Entry &e : m_byCaption) {
        if (e.field->DatasetID == datasetId)
            captions << e.field->Caption;
    }
    return captions;
}

const TRefField *TCertFields::FindByCaption(const QString &caption) const
{
    return findIn(m_byCaption, caption);
}

QString TCertFields::FieldNameByCaption(const QString &caption) const
{
    const TRefField *f = FindByCaption(caption);
    return f ? f->FieldName : QString();
}

int TCertFields::DatasetIdByCaption(const QString &caption) const
{
    const TRefField *f = FindByCaption(caption);
    return f ? f->DatasetID : 0;
}

const TRefField *TCertFields::FindByFieldName(const QString &fieldName) const
{
    return findIn(m_byFieldName, fieldName);
}

QString TCertFields::CaptionByFieldName(const QString &fieldName) const
{
    const TRefField *f = FindByFieldName(fieldName);
    return f ? f->Caption : QString();
}
