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
    if (fields && HasProperty(element, kDBField)) {
        const QString dbField = ReadString(element, kDBField);
        if (!dbField.isEmpty()) {
            const QString caption = fields->CaptionByFieldName(dbField);
            WriteString(element, kFieldName, caption);
            WriteInteger(element, kDatasetID, fields->DatasetIdByCaption(caption));
            if (ReadString(element, kHint).isEmpty())
                WriteString(element, kHint, caption);
        }
    }

    const TGraphReference *books = GraphReference();
    TRefItem *book = nullptr;
    if (HasProperty(element, kRefID)) {
        const qint64 refId = ReadInteger(element, kRefID);
        if (refId != 0) {
            QString name;
            book = books ? books->FindById(int(refId), &name) : nullptr;
            WriteString(element, kRefName, name);
        }
    }
    if (HasProperty(element, kRefField) && book) {
        const QString refField = ReadString(element, kRefField);
        if (!refField.isEmpty())
            WriteString(element, kRefFieldName, book->FieldTextOf(refField, true));
    }
}

void ApplyDictionaryKeys(QObject *element)
{
    using namespace PropertyAccess;
    if (!element)
        return;
    const TCertFields *fields = readableCertFields();
    if (fields && HasProperty(element, kFieldName)) {
        const QString caption = ReadString(element, kFieldName);
        if (!caption.isEmpty()) {
            WriteString(element, kDBField, fields->FieldNameByCaption(caption));
            WriteInteger(element, kDatasetID, fields->DatasetIdByCaption(caption));
        } else {
            WriteString(element, kDBField, QString());
            WriteInteger(element, kDatasetID, 0);
        }
    }

    const TGraphReference *books = GraphReference();
    TRefItem *book = nullptr;
    if (HasProperty(element, kRefName)) {
        const QString refName = ReadString(element, kRefName);
        if (!refName.isEmpty()) {
            book = books ? books->FindByName(refName) : nullptr;
            if (book)
                WriteInteger(element, kRefID, book->ID());
        } else {
            WriteInteger(element, kRefID, 0);
        }
    }
    if (HasProperty(element, kRefFieldName)) {
        const QString refFieldName = ReadString(element, kRefFieldName);
        WriteString(element, kRefField,
            !refFieldName.isEmpty() && book ? book->FieldTextOf(refFieldName, false) : QString());
    }
}
