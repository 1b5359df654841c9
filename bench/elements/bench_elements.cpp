// Creates a page of 1,000 elements of every kind, sets their properties by
// name as a template file does, and paints the page once. Prints the time per
// element and the painting time. Run headless: QT_QPA_PLATFORM=offscreen.
#include "core/propertyaccess.h"
#include "elements/elementregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <ctime>

using namespace PropertyAccess;

namespace {

// 1,000 elements unless BENCH_COUNT gives another count.
const int kElements
    = qEnvironmentVariableIsSet("BENCH_COUNT") ? qEnvironmentVariableIntValue("BENCH_COUNT") : 1000;

// Processor time of this process: the figure to read on a busy machine,
// where the wall clock also counts other programs.
double cpuMillis()
{
    // std::clock counts processor time in CLOCKS_PER_SEC ticks; scaled here to milliseconds.
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}
// Kind 7 is not created; each element takes the next kind from this list in turn.
const int kKinds[] = { 1, 2, 3, 4, 5, 6, 8, 9, 10 };

// Writes the properties every kind shares, then those of its own kind, each by name; kind 6
// matches no case and gets only the shared ones.
void setUp(QWidget *element, int kind, int index, const QFont &font)
{
    WriteString(element, QStringLiteral("Name"), QStringLiteral("Element%1").arg(index));
    // Twenty columns 10 mm apart and rows 5.5 mm apart; for example index 47 lands at 75 mm from
    // the left and 16 mm from the top.
    WriteReal(element, QStringLiteral("LeftMM"), 5 + (index % 20) * 10);
    WriteReal(element, QStringLiteral("TopMM"), 5 + (index / 20) * 5.5);
    WriteReal(element, QStringLiteral("WidthMM"), 9);
    WriteReal(element, QStringLiteral("HeightMM"), 5);
    // True only for kind 3.
    WriteBool(element, QStringLiteral("IsBlank"), kind == 3);
    WriteBool(element, QStringLiteral("Printable"), true);
    WriteBool(element, QStringLiteral("SecondPrint"), true);
    WriteString(element, QStringLiteral("Hint"), QString());
    switch (kind) {
    case 1:
    case 2:
        WriteProperty(element, QStringLiteral("Font"), font);
        WriteInteger(element, QStringLiteral("FontCharset"), 204);
        WriteInteger(element, QStringLiteral("Color"), 0xFFFFFF);
        WriteString(element, QStringLiteral("DBField"), QStringLiteral("POLNUM"));
        WriteInteger(element, QStringLiteral("TextOffset"), 2);
        WriteString(element, QStringLiteral("Text"), QStringLiteral("Текст %1").arg(index));
        WriteString(element, QStringLiteral("ConvertItems"), QString());
        break;
    case 3:
        WriteProperty(element, QStringLiteral("Font"), font);
        WriteBool(element, QStringLiteral("Transparent"), true);
        WriteString(element, QStringLiteral("Caption"), QStringLiteral("Надпись %1").arg(index));
        // Every fourth caption is turned by 90.
        WriteInteger(element, QStringLiteral("Angle"), index % 4 == 0 ? 90 : 0);
        break;
    case 4:
        // Ordinal values cycle with the index, so all of them appear across the page.
        WriteOrdinal(element, QStringLiteral("LineDirection"), index % 4);
        WriteInteger(element, QStringLiteral("PenColor"), 0);
        WriteInteger(element, QStringLiteral("PenWidth"), 1);
        break;
    case 5:
        WriteOrdinal(element, QStringLiteral("Shape"), index % 6);
        WriteInteger(element, QStringLiteral("BrushColor"), 0xFFFFFF);
        WriteOrdinal(element, QStringLiteral("BrushStyle"), 1);
        break;
    case 8:
    case 9:
        WriteProperty(element, QStringLiteral("Font"), font);
        WriteInteger(element, QStringLiteral("Color"), 0xFFFFFF);
        WriteBool(element, QStringLiteral("ReadOnly"), false);
        WriteOrdinal(element, QStringLiteral("Alignment"), 0);
        // Of kinds 8 and 9, only kind 9 gets a list of items.
        if (kind == 9)
            WriteProperty(element, QStringLiteral("StrItems"),
                QStringList { QStringLiteral("да"), QStringLiteral("нет") });
        break;
    case 10:
        WriteBool(element, QStringLiteral("Checked"), index % 2 == 0);
        WriteOrdinal(element, QStringLiteral("CheckerType"), index % 3);
        WriteInteger(element, QStringLiteral("Color"), 0xFFFFFF);
        break;
    default:
        break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget page;
    page.resize(2100, 1100);
    const QFont font(QStringLiteral("Arial"), 10);

    // One element of each kind first, so one-time set-up is not counted.
    {
        // The warm-up widget and the elements parented to it are destroyed at the end of this
        // block, so the page below holds only the measured elements.
        QWidget warm;
        for (int kind : kKinds)
            setUp(ElementRegistry::CreateByKind(kind, &warm), kind, 0, font);
        // Rendering once also runs the paint code of each kind before any measure.
        QImage image(warm.size(), QImage::Format_ARGB32_Premultiplied);
        warm.render(&image);
    }

    QElapsedTimer timer;
    timer.start();
    double cpu = cpuMillis();
    for (int i = 0; i < kElements; ++i) {
        // The kinds cycle over the nine entries of kKinds, so 1,000 elements give 111 or 112 of
        // each.
        const int kind = kKinds[i % std::size(kKinds)];
        setUp(ElementRegistry::CreateByKind(kind, &page), kind, i, font);
    }
    const double createMicros = timer.nsecsElapsed() / 1000.0;
    const double createCpuMicros = (cpuMillis() - cpu) * 1000.0;

    // Runs after creation is timed and before painting, on widgets of its own that are destroyed
    // each iteration, so neither page figure includes it.
    if (qEnvironmentVariableIsSet("BENCH_PER_KIND")) {
        for (int kind : kKinds) {
            QWidget other;
            double t = cpuMillis();
            for (int i = 0; i < 100; ++i)
                ElementRegistry::CreateByKind(kind, &other);
            // Milliseconds for 100 creations times 10 gives microseconds per element; for example
            // 2.5 ms gives 25 us.
            const double created = (cpuMillis() - t) * 10;
            QWidget set;
            t = cpuMillis();
            for (int i = 0; i < 100; ++i)
                setUp(ElementRegistry::CreateByKind(kind, &set), kind, i, font);
            std::printf("kind %d: create %.1f us, create and set %.1f us (processor time)\n", kind, created,
                (cpuMillis() - t) * 10);
        }
    }

    QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
    // Filled before the clocks restart, so only the render is measured.
    image.fill(Qt::white);
    timer.restart();
    cpu = cpuMillis();
    // Paints the page and every element on it into the image.
    page.render(&image);
    const double paintMillis = timer.nsecsElapsed() / 1e6;
    const double paintCpuMillis = cpuMillis() - cpu;

    std::printf("elements: %d\n", kElements);
    // Totals divided by the element count give figures per element.
    std::printf("create and set by name: %.1f us per element, processor %.1f us (target < 50)\n",
        createMicros / kElements, createCpuMicros / kElements);
    std::printf("paint page once: %.1f ms, processor %.1f ms (target < 30)\n", paintMillis, paintCpuMillis);
    return 0;
}
