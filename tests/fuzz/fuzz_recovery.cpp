// The recovery store's description of a copy ("<session>.json") on any bytes.
// The copy itself is a template file: the template target reads those.
#include "app/recoverystore.h"

#include <QByteArray>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TRecoveryStore::TEntry entry;
    TRecoveryStore::ReadDescription(bytes, entry);
    // The copy is saved back to this file: never to a place relative to wherever the designer runs.
    if (!entry.OriginalFile.isEmpty() && !QDir::isAbsolutePath(entry.OriginalFile))
        std::abort();
    return 0;
}
