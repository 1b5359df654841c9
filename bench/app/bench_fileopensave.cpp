// Opening a generated two-page template of 1,000 elements with their texts
// into the main window (file to last element shown) beside QUiLoader
// building and showing a form of the same number and mix of widgets holding
// the same texts, taking turns in this process; and saving the template
// again. Both windows are made and shown before their clocks start. The
// elements make their Qt editors on first edit, the peer's widgets are those
// editors: the open is timed a second time with every editor made. Prints
// the medians, the spread of the open and the ratios; targets: open 300 ms
// and no slower than the peer, save 50 ms.
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"
#include "benchtemplate.h"
#include "designer/templeditor.h"
#include "elements/cttextcontrol.h"
#include "peertiming.h"
#include "quietscreen.h"
#include "uiloaderpeer.h"

#include <QApplication>
#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUiLoader>

#include <cstdio>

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
    grid.texts = true;
    if (!BenchTemplate::Write(source, grid)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }
    const QByteArray form = UiLoaderPeer::Form(Pages, ElementCount);

    QList<double> saveMs;
    int shown = 0;
    int editors = 0;
    int peerShown = 0;
    bool failed = false;
    // withEditors: every element that has a Qt editor makes it, inside the
    // clock, as the peer's widgets are all editors.
    const auto open = [&](bool withEditors) {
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
        int made = 0;
        if (withEditors) {
            for (TfrmTemplEditor *editor : window.Doc().PageEditors()) {
                for (QWidget *element : editor->Elements()) {
                    if (auto *text = qobject_cast<TctTextControl *>(element))
                        made += text->EnsureEditor() != nullptr;
                }
            }
        }
        QCoreApplication::processEvents(); // the last element shown
        const PeerTiming::TSample sample = watch.Elapsed();
        shown = 0;
        for (TfrmTemplEditor *editor : window.Doc().PageEditors())
            shown += int(editor->Elements().size());
        if (withEditors)
            editors = made;

        const QString target = dir.filePath(QStringLiteral("saved.xml"));
        const PeerTiming::TStopwatch saveWatch;
        commands->SaveXML(target);
        saveMs << saveWatch.Elapsed().wallMs;
        window.Doc().SetSaved();
        return sample;
    };
    const auto peer = [&] {
        // The window the form goes into is there before the clock starts, as
        // the main window is for ours.
        QWidget window;
        window.resize(1000, 1300);
        window.show();
        QUiLoader loader;
        QBuffer buffer;
        buffer.setData(form);
        buffer.open(QIODevice::ReadOnly);
        Settle();
        const PeerTiming::TStopwatch watch;
        QWidget *widget = loader.load(&buffer, &window);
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
            open(false);
        return 0;
    }
    const PeerTiming::TResult result = PeerTiming::Alternate(
        Runs, [&] { return open(false); }, peer);
    const PeerTiming::TResult withEditors = PeerTiming::Alternate(
        Runs, [&] { return open(true); }, peer);
    if (failed || peerShown != 1) {
        std::fprintf(stderr, "the window or the peer's form was not built\n");
        return 1;
    }
    std::printf("elements read into the window: %d of %d, %d of them with a Qt editor; the peer's form: "
                "%lld bytes\n",
        shown, ElementCount, editors, qlonglong(form.size()));
    PeerTiming::Print("open two pages, 1,000 elements with texts, editors made on first edit (target 300 ms)",
        "QUiLoader, same widgets:", result, 1.0);
    std::printf("  spread of ours: %.0f %% of the median wall, %.0f %% processor (goal: under 20 %%)\n",
        100 * result.ours.Spread(false), 100 * result.ours.Spread(true));
    PeerTiming::Print("the same open with every editor made", "QUiLoader, same widgets:", withEditors, 1.0);
    PeerTiming::TRuns save;
    for (double ms : saveMs)
        save.samples << PeerTiming::TSample { ms, 0 };
    std::printf(
        "save two pages, %d elements: median %.1f ms (target 50 ms)\n", ElementCount, save.Median(false));
    return shown == ElementCount ? 0 : 1;
}
