// Opening a generated two-page template of 1,000 elements into the main
// window (file to last element shown) beside QUiLoader building and showing
// a form of the same number and mix of widgets, taking turns in this
// process; and saving the template again. Prints the medians, the spread of
// the open and the ratio; targets: open 300 ms and no slower than the peer,
// save 50 ms.
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"
#include "benchtemplate.h"
#include "designer/templeditor.h"
#include "peertiming.h"
#include "quietscreen.h"
#include "uiloaderpeer.h"

#include <QApplication>
#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUiLoader>

#include <cstdio>
#include <memory>

namespace {
const int ElementCount = 1000;
const int Pages = 2;
const int Runs = 9;

// What the previous run left for the event loop (deferred deletions above
// all) is done before the clock starts, not inside the next measurement.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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
    BenchTemplate::TGrid grid;
    grid.pages = Pages;
    grid.elements = ElementCount;
    grid.columns = 10;
    grid.left = grid.top = 10;
    grid.stepX = 18;
    grid.stepY = 5.5;
    grid.width = 16;
    if (!BenchTemplate::Write(source, grid)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }
    const QByteArray form = UiLoaderPeer::Form(Pages, ElementCount);

    QList<double> saveMs;
    int shown = 0;
    int peerShown = 0;
    bool failed = false;
    const auto open = [&] {
        TQuietScreen screen;
        TfrmTemplate window;
        auto *commands = window.findChild<TTemplateFileCommands *>();
        if (!commands) {
            failed = true;
            return PeerTiming::TSample();
        }
        window.SetScreen(&screen);
        window.show();
        Settle();

        const PeerTiming::TStopwatch watch;
        commands->LoadXML(source);
        QCoreApplication::processEvents(); // the last element shown
        const PeerTiming::TSample sample = watch.Elapsed();
        shown = 0;
        for (TfrmTemplEditor *editor : window.Doc().PageEditors())
            shown += int(editor->Elements().size());

        const QString target = dir.filePath(QStringLiteral("saved.xml"));
        const PeerTiming::TStopwatch saveWatch;
        commands->SaveXML(target);
        saveMs << saveWatch.Elapsed().wallMs;
        window.Doc().SetSaved();
        return sample;
    };
    const auto peer = [&] {
        QUiLoader loader;
        QBuffer buffer;
        buffer.setData(form);
        buffer.open(QIODevice::ReadOnly);
        Settle();
        const PeerTiming::TStopwatch watch;
        std::unique_ptr<QWidget> widget(loader.load(&buffer));
        if (widget)
            widget->show();
        QCoreApplication::processEvents(); // the last widget shown
        const PeerTiming::TSample sample = watch.Elapsed();
        peerShown = widget
            ? int(widget->findChildren<QWidget *>(QStringLiteral("E%1").arg(ElementCount)).size())
            : 0;
        return sample;
    };
    // --profile-open repeats the open and nothing else.
    if (app.arguments().contains(QStringLiteral("--profile-open"))) {
        for (int i = 0; i < 40; ++i)
            open();
        return 0;
    }
    const PeerTiming::TResult result = PeerTiming::Alternate(Runs, open, peer);
    if (failed || peerShown != 1) {
        std::fprintf(stderr, "the window or the peer's form was not built\n");
        return 1;
    }
    std::printf("elements read into the window: %d of %d; the peer's form: %lld bytes\n", shown, ElementCount,
        qlonglong(form.size()));
    PeerTiming::Print(
        "open two pages, 1,000 elements (target 300 ms)", "QUiLoader, same widgets:", result, 1.0);
    std::printf("  spread of ours: %.0f %% of the median wall, %.0f %% processor (goal: under 20 %%)\n",
        100 * result.ours.Spread(false), 100 * result.ours.Spread(true));
    PeerTiming::TRuns save;
    for (double ms : saveMs)
        save.samples << PeerTiming::TSample { ms, 0 };
    std::printf(
        "save two pages, %d elements: median %.1f ms (target 50 ms)\n", ElementCount, save.Median(false));
    return shown == ElementCount ? 0 : 1;
}
