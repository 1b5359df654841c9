// The designer's own clipboard format on any bytes (another process can put
// anything there): the elements it gives are inserted as they are.
#include "designer/elementstream.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <cstddef>
#include <cstdint>

namespace {

// Elements are widgets: they need an application, no screen.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_clipboard";
    static char *argv[] = { name, nullptr };
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureApplication();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QWidget page;
    for (const ElementStream::ReadElement &read : ElementStream::Read(bytes)) {
        // As a paste does: the rectangle moved by a few grid steps, then set.
        read.element->setParent(&page);
        read.element->setGeometry(read.rect.translated(64 * 8, 64 * 8));
    }
    return 0;
}
