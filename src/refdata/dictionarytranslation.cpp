/*
 * Translates one QObject's dictionary bindings in both directions through named properties.
 * ApplyDictionaryCaptions turns the stored keys into display names using the process-wide
 * policy-field dictionary and reference books. DictionaryKeysOf turns the display names back into
 * keys without writing anything. ApplyDictionaryKeys writes only the keys that came back present,
 * so an absent key leaves the element's own value in place.
 */
#include "refdata/dictionarytranslation.h"

#include "core/propertyaccess.h"
#include "refdata/referencedictionaries.h"

#include <QObject>

namespace {

const QString kDBField = QStringLiteral("DBField");
const QString kDatasetID = QStringLiteral("DatasetID");
const QString kFieldName = QStringLiteral("FieldName");
const QString kHint = QStringLiteral("Hint");
const QString kRefID = QStringLiteral("RefID");
const QString kRefName = QStringLiteral("RefName");
const QString kRefField = QStringLiteral("RefField");
const QString kRefFieldName = QStringLiteral("RefFieldName");

// With no policy-field table at all there is nothing to translate against:
// the stored binding stays as it is rather than being erased on the next save.
const TCertFields *readableCertFields()
{
    const TCertFields *fields = CertFields();
    return fields && fields->IsAvailable() ? fields : nullptr;
}

} // namespace

void ApplyDictionaryCaptions(QObject *element)
{
    using namespace PropertyAccess;
    if (!element)
        return;
    const TCertFields *fields = readableCertFields();
    // Without a readable policy-field table the whole field part is skipped, and FieldName,
    // DatasetID and Hint keep whatever they held.
    if (fields && HasProperty(element, kDBField)) {
        const QString dbField = ReadString(element, kDBField);
        if (!dbField.isEmpty()) {
            const QString caption = fields->CaptionByFieldName(dbField);
            WriteString(element, kFieldName, caption);
            // The dataset is looked up through the caption just found, not through DBField, so
            // both follow the same caption lookup.
            WriteInteger(element, kDatasetID, fields->DatasetIdByCaption(caption));
            // Hint is filled only when empty, so a hint already set on the element is kept.
            if (ReadString(element, kHint).isEmpty())
                WriteString(element, kHint, caption);
        }
    }

    const TGraphReference *books = GraphReference();
    TRefItem *book = nullptr;
    if (HasProperty(element, kRefID)) {
        const qint64 refId = ReadInteger(element, kRefID);
        // RefID 0 means no book: RefName is not written, and book stays null, so RefFieldName
        // below is not written either.
        if (refId != 0) {
            QString name;
            // With no reference dictionary, or no book of that ID, name stays empty and an empty
            // RefName is written.
            book = books ? books->FindById(int(refId), &name) : nullptr;
            WriteString(element, kRefName, name);
        }
    }
    if (HasProperty(element, kRefField) && book) {
        const QString refField = ReadString(element, kRefField);
        // true maps a stored field name to its caption in the book.
        if (!refField.isEmpty())
            WriteString(element, kRefFieldName, book->FieldTextOf(refField, true));
    }
}

TDictionaryKeys DictionaryKeysOf(const QObject *element)
{
    using namespace PropertyAccess;
    TDictionaryKeys keys;
    if (!element)
        return keys;
    const TCertFields *fields = readableCertFields();
    if (fields && HasProperty(element, kFieldName)) {
        const QString caption = ReadString(element, kFieldName);
        // An empty caption clears the binding to an empty DBField and DatasetID 0. A caption that
        // is present is mapped back through the same dictionary.
        if (!caption.isEmpty()) {
            keys.DBField = fields->FieldNameByCaption(caption);
            keys.DatasetID = fields->DatasetIdByCaption(caption);
        } else {
            keys.DBField = QString();
            keys.DatasetID = 0;
        }
    }

    const TGraphReference *books = GraphReference();
    TRefItem *book = nullptr;
    if (HasProperty(element, kRefName)) {
        const QString refName = ReadString(element, kRefName);
        if (!refName.isEmpty()) {
            // A name not found leaves RefID absent, so the stored RefID survives. An empty RefName
            // clears it to 0.
            book = books ? books->FindByName(refName) : nullptr;
            if (book)
                keys.RefID = book->ID();
        } else {
            keys.RefID = 0;
        }
    }
    if (HasProperty(element, kRefFieldName)) {
        const QString refFieldName = ReadString(element, kRefFieldName);
        // false maps a caption back to a field name. With no book found, or an empty name,
        // RefField is cleared to empty. This differs from RefID, which is kept when its book is
        // not found.
        keys.RefField = !refFieldName.isEmpty() && book ? book->FieldTextOf(refFieldName, false) : QString();
    }
    // A key the element cannot hold is no key of it.
    if (!HasProperty(element, kDBField))
        keys.DBField.reset();
    if (!HasProperty(element, kDatasetID))
        keys.DatasetID.reset();
    if (!HasProperty(element, kRefID))
        keys.RefID.reset();
    if (!HasProperty(element, kRefField))
        keys.RefField.reset();
    return keys;
}

void ApplyDictionaryKeys(QObject *element)
{
    using namespace PropertyAccess;
    // For a null element every key is absent, so nothing is written.
    const TDictionaryKeys keys = DictionaryKeysOf(element);
    if (keys.DBField)
        WriteString(element, kDBField, *keys.DBField);
    if (keys.DatasetID)
        WriteInteger(element, kDatasetID, *keys.DatasetID);
    if (keys.RefID)
        WriteInteger(element, kRefID, *keys.RefID);
    if (keys.RefField)
        WriteString(element, kRefField, *keys.RefField);
}
