// The template check behind "validate" on any template that reads, with and
// without a database to ask about its names.
#include "document/doctemplate.h"
#include "document/referencelookup.h"
#include "document/templatecheck.h"
#include "document/templateerror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

// A database that knows some names: its questions are reached too.
class TSomeNames : public TReferenceLookup
{
public:
    bool HasPolicyField(const QString &fieldName) const override { return fieldName.size() % 2 == 0; }
    bool HasBook(int id) const override { return id % 2 == 0; }
    bool HasBookField(int id, const QString &fieldName) const override
    {
        return id % 3 == 0 && !fieldName.isEmpty();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TDocTemplate doc;
    try {
        if (!doc.LoadFromBytes(bytes))
            return 0;
    } catch (const ETemplateFileError &) {
        return 0;
    }
    const TSomeNames names;
    for (const TReferenceLookup *reference :
        { static_cast<const TReferenceLookup *>(nullptr), static_cast<const TReferenceLookup *>(&names) }) {
        for (const TTemplateCheck::Problem &problem : TTemplateCheck::Run(doc, reference))
            TTemplateCheck::Describe(problem);
    }
    return 0;
}
