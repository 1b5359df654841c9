// The template reader on any bytes; a template that reads is written again.
#include "document/doctemplate.h"
#include "document/templateerror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TDocTemplate doc;
    try {
        if (doc.LoadFromBytes(bytes))
            doc.ToBytes();
    } catch (const ETemplateFileError &) {
        // Not well-formed: the caller reports the message.
    }
    return 0;
}
