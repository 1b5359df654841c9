// Figures of printing, offscreen:
//  - a two-page template of 1,000 elements (text fields, lists, check
//    boxes, lines, shapes) printed into a PDF with sample values (target
//    under 1 s);
//  - the page set-up dialog opened on the real PDF printer FormtrakPDF,
//    papers read and the page filled (target under 200 ms).
#include "designer/pagesetup.h"
#include "designer/papersource.h"
#include "designer/samplevalues.h"
#include "designer/sheetprinter.h"
#include "elements/elementregistry.h"
#include "elements/units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Reports FormtrakPDF as the default printer whatever the system's default is, so each dialog run
// below opens on that printer.
class TPdfPrinterSource : public TSystemPaperSource
{
public:
    QString DefaultPrinter() const override { return QStringLiteral("FormtrakPDF"); }
};

// The first run (cold: fonts, printer queries) and the best of the runs, ms.
struct TTimes
{
    double first = 0;
    // Starts high so that the first run always replaces it.
    double best = 1e9;
};

// Runs work the given number of times, keeping the first run's time and the smallest of all; with
// zero runs first stays 0 and best stays 1e9.
TTimes Measure(int runs, const std::function<void()> &work)
{
    TTimes t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i == 0)
            t.first = ms;
        t.best = std::min(t.best, ms);
    }
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen only when the caller has not chosen a platform, so another one can still be set
    // from outside.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // 500 elements on each of two A4 pages, in rows of 10.
    const int kinds[] = { 2, 2, 9, 8, 10, 4, 5, 2, 1, 3 };
    // Each page widget is the parent of its 500 elements and owns them until main returns.
    QWidget pages[2];
    QList<SheetPrinter::TPage> sheets(2);
    QByteArray values;
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 500; ++i) {
            const int kind = kinds[i % 10];
            QWidget *e = ElementRegistry::CreateByKind(kind, &pages[p]);
            const QString name = QStringLiteral("E%1_%2").arg(p + 1).arg(i);
            e->setObjectName(name);
            // Ten columns 19 mm apart and fifty rows 5.5 mm apart; for example i = 23 lands in
            // column 3 and row 2, at 67 mm from the left and 21 mm from the top.
            e->setGeometry(Units::MMToPixels(10 + (i % 10) * 19), Units::MMToPixels(10 + (i / 10) * 5.5),
                Units::MMToPixels(18), Units::MMToPixels(5));
            e->setProperty("Printable", true);
            // Only even-numbered elements get a sample value, written as one name=value line each,
            // so half of the elements are printed with a value.
            if (i % 2 == 0)
                values += name.toUtf8() + "=Значение " + QByteArray::number(i) + "\n";
            sheets[p].append(e);
        }
    }
    TSampleValues sample;
    QString error;
    sample.Parse(values, &error);
    SheetPrinter::TOptions options;
    options.Values = &sample;
    options.OffsetMM = QPointF(1.5, -2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    bool printed = true;
    // The call comes before && so it runs every time, and printed stays false once any of the
    // three runs fails.
    const TTimes print = Measure(3, [&] {
        printed = SheetPrinter::PrintToPdf(pdf, TPageFormat::NewSheet(), sheets, options, &error) && printed;
    });
    std::printf("print 2 pages x 500 elements into a PDF: first %.1f ms, best %.1f ms (target < 1000 ms), "
                "%lld bytes%s\n",
        print.first, print.best, static_cast<long long>(QFileInfo(pdf).size()), printed ? "" : " FAILED");

    // Without that printer the dialog figure is skipped, and the exit code reflects the printing
    // alone.
    if (QPrinterInfo::printerInfo(QStringLiteral("FormtrakPDF")).isNull()) {
        std::printf("page set-up on FormtrakPDF: printer missing (scripts/setup-printer.sh)\n");
        return printed ? 0 : 1;
    }
    TPdfPrinterSource source;
    const TPageGeometry a4 { Units::MMToPixels(297), Units::MMToPixels(210), Units::MMToPixels(10),
        Units::MMToPixels(10), Units::MMToPixels(10), Units::MMToPixels(10), true };
    int papers = 0;
    // Every run builds, fills and shows a new dialog, so all of that is inside the measure; papers
    // keeps the count from the last run.
    const TTimes dialog = Measure(5, [&] {
        TPageSetup setup(source, {});
        setup.Fill(a4);
        setup.show();
        QApplication::processEvents();
        papers = int(setup.PaperSizes().size());
    });
    std::printf(
        "open the page set-up on FormtrakPDF (%d papers): first %.1f ms, best %.1f ms (target < 200 ms)\n",
        papers, dialog.first, dialog.best);
    return printed ? 0 : 1;
}
