// Reading, applying, building and writing a template of 2 pages and 1,000
// elements of mixed kinds. Prints the best of several runs of each step and
// the reader's throughput, and the read beside a bare QXmlStreamReader pass
// over the same bytes, the two taking turns. Targets: read plus write under
// 30 ms, the reader over 20 MB/s and within 1.5 times the bare pass (build in
// Release for real figures).
#include "peertiming.h"

#include "document/doctemplate.h"
#include "elements/elementregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

using F = TGraphField;

// The number of elements generated; the first half goes on page 1 and the rest on page 2.
constexpr int kElements = 1000;
constexpr int kRuns = 15;
// Element n gets kind kKinds[n % 10], so the kinds repeat in the order 1 to 10.
constexpr int kKinds[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };

void Fill(TGraph &g, int kind, int n)
{
    g.SetCellType(kind);
    g.SetElemName(QStringLiteral("Elem%1").arg(n));
    // Forty columns 4.5 mm apart and rows 11.25 mm apart; for example n = 85 is in column 5 and
    // row 2, at 27.5 mm from the left and 27.5 mm from the top.
    g.SetMM(F::Left, 5 + (n % 40) * 4.5);
    g.SetMM(F::Top, 5 + (n / 40) * 11.25);
    g.SetMM(F::Width, 30.5);
    g.SetMM(F::Height, 6.25);
    g.SetNum(F::CharSet, 204);
    g.SetStr(F::FontName, QStringLiteral("Times New Roman"));
    g.SetNum(F::FontSize, 10);
    g.SetNum(F::Color, 16777215);
    g.SetStr(F::DBField, QStringLiteral("FIELD%1").arg(n % 50));
    // Each record names the element that follows it.
    g.SetStr(F::ConvertItems, QStringLiteral("Elem%1||7||null").arg(n + 1));
    g.SetStr(F::StrItems, QStringLiteral("Да@@Нет@@Не знаю@@"));
    g.SetStr(F::EmptyFillChar, QStringLiteral("*"));
    g.SetFlag(F::Printable, true);
    g.SetFlag(F::Required, n % 3 == 0);
    // Only kind 7 gets three columns, which matches the three blocks it is given at the end of
    // this function.
    g.SetNum(F::ColCount, kind == 7 ? 3 : 0);
    // Kind 3 gets a caption, kind 2 plain text and kind 1 RTF text, so the writer and the reader
    // handle all three kinds of content.
    if (kind == 3)
        g.SetCaption(QStringLiteral("Надпись номер %1 для бланка").arg(n));
    else if (kind == 2)
        g.SetText(QStringLiteral("Значение поля %1").arg(n));
    else if (kind == 1)
        g.SetText(QStringLiteral("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\r\n"
                                 "\\f0\\fs20 \\'d1\\'f3\\'ec\\'ec\\'e0 %1\\par\r\n}")
                      .arg(n));
    if (kind == 7)
        g.SetColumns(QList<TGraphBlock>(3));
}

void Generate(TDocTemplate &doc)
{
    doc.TemplateName = QStringLiteral("Проверка скорости");
    doc.BlankName = QStringLiteral("Бланк");
    TGraphList &graphs = doc.Graphs();
    graphs.SetPageParam(0, 297);
    graphs.SetPageParam(1, 210);
    graphs.SetEvalFunc(QStringLiteral("ПАРАМЕТРЫ\r\n  Тариф = 1,5\r\nКОНЕЦ"));
    graphs.SetPageCount(2);
    for (int n = 0; n < kElements; ++n) {
        // The page is selected before each Add; n below 500 selects page 1 and the rest select
        // page 2.
        graphs.SelectPage(n < kElements / 2 ? 1 : 2);
        TGraph g;
        Fill(g, kKinds[n % 10], n);
        graphs.Add(g);
    }
}

// Both start high so that the first run always replaces them.
struct TTiming
{
    double wallMs = 1e9;
    double cpuMs = 1e9;
};

// Best of several runs, by the wall clock and by the process's processor
// time (the latter is what counts on a busy machine shared with others).
TTiming Best(const std::function<void()> &step)
{
    // The two minima are kept apart, so the wall and processor figures can come from different
    // runs.
    TTiming best;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        const std::clock_t cpuStart = std::clock();
        t.start();
        step();
        best.wallMs = std::min(best.wallMs, t.nsecsElapsed() / 1e6);
        // clock() counts the whole process's processor time in CLOCKS_PER_SEC ticks; this converts
        // the difference to milliseconds.
        best.cpuMs = std::min(best.cpuMs, double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
    }
    return best;
}

QString Figure(const TTiming &t)
{
    return QStringLiteral("%1 ms (processor %2 ms)").arg(t.wallMs, 0, 'f', 2).arg(t.cpuMs, 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen only when the caller has not chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    TDocTemplate generated;
    Generate(generated);
    // Generated once; every step below reads or compares against these same bytes.
    const QByteArray bytes = generated.ToBytes();
    // --save FILE keeps the generated template, for profiling the reader alone.
    const QStringList args = app.arguments();
    const qsizetype save = args.indexOf(QStringLiteral("--save"));
    // Index 0 is the program itself, and a file name must follow the flag, so a --save with
    // nothing after it is ignored.
    if (save > 0 && save + 1 < args.size()) {
        QFile file(args.at(save + 1));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // --profile-read / --profile-write repeat one step and nothing else.
    if (args.contains(QStringLiteral("--profile-read"))) {
        // Fifty loads with nothing else timed, for running under a profiler.
        for (int i = 0; i < 50; ++i) {
            TDocTemplate doc;
            doc.LoadFromBytes(bytes);
        }
        return 0;
    }
    if (args.contains(QStringLiteral("--profile-write"))) {
        for (int i = 0; i < 50; ++i)
            (void)generated.ToBytes();
        return 0;
    }
    const TTiming read = Best([&] {
        TDocTemplate doc;
        doc.LoadFromBytes(bytes);
    });
    bool bareFailed = false;
    // Our reader counts as ours and the bare pass as the peer; each step starts its own stopwatch,
    // so constructing the TDocTemplate falls inside our measure.
    const PeerTiming::TResult beside = PeerTiming::Alternate(
        kRuns,
        [&] {
            const PeerTiming::TStopwatch watch;
            TDocTemplate doc;
            doc.LoadFromBytes(bytes);
            return watch.Elapsed();
        },
        [&] {
            const PeerTiming::TStopwatch watch;
            QXmlStreamReader reader(bytes);
            while (!reader.atEnd())
                reader.readNext();
            // Sticky across turns, so an error in any single pass is enough to stop the run.
            bareFailed = bareFailed || reader.hasError();
            return watch.Elapsed();
        });
    // The ratio means nothing when the bare pass did not get through the bytes.
    if (bareFailed) {
        out << "the bare parser did not read the template\n";
        return 1;
    }
    const TTiming write = Best([&] { (void)generated.ToBytes(); });

    // Loaded once outside the measure; every apply run creates its elements from these same
    // records.
    TDocTemplate loaded;
    loaded.LoadFromBytes(bytes);
    QList<QWidget *> elements;
    QWidget pages[2];
    const TTiming apply = Best([&] {
        // Each run first deletes the elements from the run before, so the pages never hold more
        // than one set; the deletion is part of the measured time.
        qDeleteAll(elements);
        elements.clear();
        TGraphList &graphs = loaded.Graphs();
        for (int p = 1; p <= graphs.PageCount(); ++p) {
            for (TGraph *g : graphs.RecordsOfPage(p)) {
                // Kinds the registry does not create are skipped, and page p's elements go under
                // pages[p - 1].
                if (QWidget *e = ElementRegistry::CreateByKind(g->CellType(), &pages[p - 1])) {
                    g->ApplyTo(e);
                    elements << e;
                }
            }
        }
    });
    // Works on the elements left by the last apply run; each element's parent decides whether it
    // is added to page 1 or page 2.
    const TTiming build = Best([&] {
        TDocTemplate doc;
        doc.Graphs().SetPageCount(2);
        for (QWidget *e : elements) {
            doc.Graphs().SelectPage(e->parentWidget() == &pages[0] ? 1 : 2);
            doc.Graphs().AddElement(e);
        }
    });

    // Decimal megabytes; for example 2,000,000 bytes read in 40 ms gives 2 / 0.04 = 50 MB/s.
    const double megabytes = bytes.size() / 1e6;
    out << QStringLiteral("template: 2 pages, %1 records, %2 bytes\n")
               .arg(loaded.Graphs().Count())
               .arg(bytes.size());
    out << QStringLiteral("read:   %1; %2 MB/s (processor %3 MB/s), target over 20\n")
               .arg(Figure(read))
               .arg(megabytes / (read.wallMs / 1000.0), 0, 'f', 1)
               .arg(megabytes / (read.cpuMs / 1000.0), 0, 'f', 1);
    // Flushed so that the lines buffered in out come out before anything Print writes.
    out.flush();
    PeerTiming::Print("read beside the bare parse", "bare QXmlStreamReader pass:", beside, 1.5);
    out << QStringLiteral("write:  %1\n").arg(Figure(write));
    out << QStringLiteral("read + write: %1 ms (processor %2 ms), target under 30\n")
               .arg(read.wallMs + write.wallMs, 0, 'f', 2)
               .arg(read.cpuMs + write.cpuMs, 0, 'f', 2);
    out << QStringLiteral("create and apply %1 elements: %2\n").arg(elements.size()).arg(Figure(apply));
    out << QStringLiteral("build records from %1 elements: %2\n").arg(elements.size()).arg(Figure(build));
    // The elements from the last apply run; the page widgets are destroyed only after this.
    qDeleteAll(elements);
    return 0;
}
