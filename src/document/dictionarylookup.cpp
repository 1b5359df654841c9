/*
 * Answers the lookup interface's reference questions from two dictionaries: policy fields from
 * CertFields(), and books with their fields from GraphReference(). One static object is handed
 * out, and only while both dictionaries exist and the field list reports itself available.
 */
#include "document/referencelookup.h"

#include "refdata/referencedictionaries.h"

namespace {

class TDictionaryLookup : public TReferenceLookup
{
public:
    bool HasPolicyField(const QString &fieldName) const override
    {
        return CertFields()->FindByFieldName(fieldName) != nullptr;
    }

    bool HasBook(int id) const override { return GraphReference()->FindById(id) != nullptr; }

    bool HasBookField(int id, const QString &fieldName) const override
    {
        const TRefItem *book = GraphReference()->FindById(id);
        // A book field counts only when its text is non-empty.
        return book && !book->FieldTextOf(fieldName, true).isEmpty();
    }
};

} // namespace

const TReferenceLookup *DictionaryLookup()
{
    static const TDictionaryLookup lookup;
    const TCertFields *fields = CertFields();
    if (!fields || !fields->IsAvailable() || !GraphReference())
        return nullptr;
    return &lookup;
}
