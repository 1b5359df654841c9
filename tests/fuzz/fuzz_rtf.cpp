// The RTF reader on any text; what it read is written back as RTF.
#include "fuzzinput.h"

#include "elements/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

namespace {

// Text documents measure fonts: they need a GUI application, no screen.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = { name, nullptr };
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureApplication();
    QTextDocument doc;
    Rtf::ToDocument(FuzzText(data, size), &doc);
    Rtf::FromDocument(doc);
    return 0;
}
