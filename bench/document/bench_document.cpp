// Reading, applying, building and writing a template of 2 pages and 1,000
// elements of mixed kinds. Prints the best of several runs of each step and
// the reader's throughput. Targets: read plus write under 30 ms, the reader
// over 20 MB/s (build in Release for real figures).
#include "document/doctemplate.h"
#include "elements/elementregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

using F = TGraphField;

constexpr int kElements = 1000;
constexpr int kRuns = 7;
constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

void Fill(TGraph &g, int kind, int n)
{
    g.SetCellType(kind);
    g.SetElemName(QStringLiteral("Elem%1").arg(n));
    g.SetMM(F::Left, 5 + (n % 40) * 4.5);
    g.SetMM(F::Top, 5 + (n / 40) * 11.25);
    g.SetMM(F::Width, 30.5);
    g.SetMM(F::Height, 6.25);
    g.SetNum(F::CharSet, 204);
    g.SetStr(F::FontName, QStringLiteral("Times New Roman"));
    g.SetNum(F::FontSize, 10);
    g.SetNum(F::Color, 16777215);
    g.SetStr(F::DBField, QStringLiteral("FIELD%1").arg(n % 50));
    g.SetStr(F::ConvertItems, QStringLiteral("Elem%1||7||null").arg(n + 1));
    g.SetStr(F::StrItems, QStringLiteral("Да@@Нет@@Не знаю@@"));
    g.SetStr(F::EmptyFillChar, QStringLiteral("*"));
    g.SetFlag(F::Printable, true);
    g.SetFlag(F::Required, n % 3 == 0);
    g.SetNum(F::ColCount, kind == 7 ? 3 : 0);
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
        graphs.SelectPage(n < kElements / 2 ? 1 : 2);
        TGraph g;
        Fill(g, kKinds[n % 10], n);
        graphs.Add(g);
    }
}

double BestMs(const std::function<void()> &step)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        step();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    TDocTemplate generated;
    Generate(generated);
    const QByteArray bytes = generated.ToBytes();

    const double readMs = BestMs([&] {
        TDocTemplate doc;
        doc.LoadFromBytes(bytes);
    });
    const double writeMs = BestMs([&] { (void)generated.ToBytes(); });

    TDocTemplate read;
    read.LoadFromBytes(bytes);
    QList<QWidget *> elements;
    QWidget pages[2];
    const double applyMs = BestMs([&] {
        qDeleteAll(elements);
        elements.clear();
        TGraphList &graphs = read.Graphs();
        for (int p = 1; p <= graphs.PageCount(); ++p) {
            for (TGraph *g : graphs.RecordsOfPage(p)) {
                if (QWidget *e = ElementRegistry::CreateByKind(g->CellType(), &pages[p - 1])) {
                    g->ApplyTo(e);
                    elements << e;
                }
            }
        }
    });
    const double buildMs = BestMs([&] {
        TDocTemplate doc;
        doc.Graphs().SetPageCount(2);
        for (QWidget *e : elements) {
            doc.Graphs().SelectPage(e->parentWidget() == &pages[0] ? 1 : 2);
            doc.Graphs().AddElement(e);
        }
    });

    out << QStringLiteral("template: 2 pages, %1 records, %2 bytes\n").arg(read.Graphs().Count()).arg(bytes.size());
    out << QStringLiteral("read:   %1 ms (%2 MB/s)\n")
               .arg(readMs, 0, 'f', 2)
               .arg(bytes.size() / (readMs / 1000.0) / 1e6, 0, 'f', 1);
    out << QStringLiteral("write:  %1 ms\n").arg(writeMs, 0, 'f', 2);
    out << QStringLiteral("read + write: %1 ms (target under 30 ms)\n").arg(readMs + writeMs, 0, 'f', 2);
    out << QStringLiteral("apply to %1 new elements: %2 ms\n").arg(elements.size()).arg(applyMs, 0, 'f', 2);
    out << QStringLiteral("build from %1 elements: %2 ms\n").arg(elements.size()).arg(buildMs, 0, 'f', 2);
    qDeleteAll(elements);
    return 0;
}
