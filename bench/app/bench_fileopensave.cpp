// Opening a generated two-page template of 1,000 elements into the main
// window (file to last element shown) and saving it again, offscreen.
// Prints the median of several runs against the targets 300 ms and 50 ms.
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
const int ElementCount = 1000;
const int Runs = 5;
const int Kinds[] = { 1, 2, 3, 4, 5, 6, 8, 9, 10 };

bool WriteTemplate(const QString &path)
{
    TDocTemplate tpl;
    tpl.TemplateName = QStringLiteral("Большой шаблон");
    tpl.BlankName = QStringLiteral("Бланк");
    TGraphList &graphs = tpl.Graphs();
    graphs.SetPageParam(TGraphList::PageHeight, 297);
    graphs.SetPageParam(TGraphList::PageWidth, 210);
    graphs.SetEvalFunc(QStringLiteral("ПАРАМЕТРЫ\r\n  А = 1\r\nКОНЕЦ"));
    graphs.SetPageCount(2);
    for (int i = 0; i < ElementCount; ++i) {
        const int page = i < ElementCount / 2 ? 1 : 2;
        const int n = i % (ElementCount / 2);
        TGraph record;
        record.SetPageNo(quint16(page));
        record.SetID(quint16(n + 1));
        const int kind = Kinds[i % 9];
        record.SetCellType(kind);
        record.SetElemName(QStringLiteral("E%1").arg(i + 1));
        record.SetMM(TGraphField::Left, 10 + (n % 10) * 18);
        record.SetMM(TGraphField::Top, 10 + (n / 10) * 5.5);
        record.SetMM(TGraphField::Width, 16);
        record.SetMM(TGraphField::Height, 5);
        graphs.Add(record);
    }
    return tpl.SaveToFile(path);
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    const QString source = dir.filePath(QStringLiteral("big.xml"));
    if (!WriteTemplate(source)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }

    QList<double> openMs, saveMs;
    int shown = 0;
    for (int run = 0; run < Runs; ++run) {
        TfrmTemplate window;
        auto *commands = window.findChild<TTemplateFileCommands *>();
        if (!commands)
            return 1;
        commands->SetAsker([](const QString &, const QString &text, int, int) {
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
            return int(mrNo);
        });
        window.show();
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        commands->LoadXML(source);
        QCoreApplication::processEvents(); // the last element shown
        openMs << timer.nsecsElapsed() / 1e6;
        shown = 0;
        for (TfrmTemplEditor *editor : window.Doc().PageEditors)
            shown += int(editor->Elements().size());

        const QString target = dir.filePath(QStringLiteral("saved%1.xml").arg(run));
        timer.restart();
        commands->SaveXML(target);
        saveMs << timer.nsecsElapsed() / 1e6;
        window.Doc().SetSaved();
    }
    std::printf("elements read into the window: %d of %d\n", shown, ElementCount);
    std::printf(
        "open  two pages, %d elements: median %.1f ms (target 300 ms)\n", ElementCount, Median(openMs));
    std::printf(
        "save  two pages, %d elements: median %.1f ms (target 50 ms)\n", ElementCount, Median(saveMs));
    return shown == ElementCount ? 0 : 1;
}
