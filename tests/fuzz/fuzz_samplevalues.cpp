// The test print's values file on any bytes, and the look-ups a print makes.
#include "designer/samplevalues.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TSampleValues values;
    QString error;
    if (values.Parse(bytes, &error)) {
        values.Find(QStringLiteral("Edit1"), QStringLiteral("INSURER"));
        values.Find(QString(), QStringLiteral("insurer"));
    }
    return 0;
}
