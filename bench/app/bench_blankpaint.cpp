// A page of 1,000 elements over an A4 scan of 2,480 x 3,508 pixels painted
// offscreen at 100 % and at 200 % (target 30 ms each), and the recovery copy
// of a 1,000-element template: the time the window waits for it (target
// 50 ms) and the whole copy. Prints the median of several runs.
#include "app/blankbackdropcommands.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"
#include "app/workkeeper.h"
#include "app/zoomcommands.h"
#include "benchtemplate.h"
#include "designer/pagezoomview.h"
#include "designer/propertycommand.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"
#include "quietscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <time.h>
#endif

namespace {
// A default TGrid also holds 1,000 elements, so main's exit code is 1 if the loaded page shows any
// other count.
const int ElementCount = 1000;
// An odd count makes Median pick the true middle run: index 11 / 2 = 5, the sixth of eleven sorted
// values.
const int Runs = 11;

// The processor time of the calling thread: on a machine shared with other
// work the wall clock also counts the time others ran.
double ThreadCpuMs()
{
#ifdef Q_OS_WIN
    // Creation and exit times are required by the call but unused; only the kernel and user times
    // are summed.
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME &t) { return (quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    // FILETIME counts 100 ns ticks, so 10,000 ticks make 1 ms.
    return (ticks(kernel) + ticks(user)) / 1e4;
#else
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds of the thread clock, combined into milliseconds.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#endif
}

// Holds one entry per Measure call in each list, both in milliseconds.
struct TTimes
{
    QList<double> Wall;
    QList<double> Cpu;
};

// Appends exactly one wall and one processor entry per call. Calls can nest, each appending to its
// own TTimes.
template <typename F> void Measure(TTimes &times, F &&work)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = ThreadCpuMs();
    work();
    times.Cpu << ThreadCpuMs() - cpu;
    times.Wall << timer.nsecsElapsed() / 1e6;
}

// Takes the list by copy so sorting leaves the caller's list alone. With an even count it takes
// the upper middle (4 values give index 2), and an empty list gives 0.
double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    // Offscreen is set only when the variable is unset, so the caller can still choose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // User-scope settings are redirected into the temporary directory for the whole run.
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    const QString source = dir.filePath(QStringLiteral("big.xml"));
    const QString scan = dir.filePath(QStringLiteral("a4.png"));
    QImage a4(2480, 3508, QImage::Format_RGB32);
    a4.fill(QColor(235, 240, 250));
    {
        QPainter lines(&a4);
        for (int y = 0; y < a4.height(); y += 60)
            lines.drawLine(0, y, a4.width(), y);
    }
    // A default TGrid puts all elements on one page in 20 columns.
    if (!BenchTemplate::Write(source, BenchTemplate::TGrid()) || !a4.save(scan)) {
        std::fprintf(stderr, "cannot write the samples in %s\n", qPrintable(dir.path()));
        return 1;
    }

    TQuietScreen screen;
    TfrmTemplate window;
    auto *commands = window.findChild<TTemplateFileCommands *>();
    auto *backdrops = window.findChild<TBlankBackdropCommands *>();
    if (!commands || !backdrops)
        return 1;
    window.SetScreen(&screen);
    window.show();
    QCoreApplication::processEvents();
    if (!commands->LoadXML(source))
        return 1;
    // The default grid has one page, so the first page editor holds every element.
    TfrmTemplEditor *editor = window.Doc().PageEditors().at(0);
    TctPage *page = editor->Page();
    const int shown = int(page->Elements().size());
    // The whole page, as a repaint of the page at that zoom paints it.
    const auto paint = [&](QWidget *widget) {
        QImage target(widget->size(), QImage::Format_ARGB32_Premultiplied);
        widget->render(&target); // the first paint scales the scan once
        TTimes times;
        for (int run = 0; run < Runs; ++run)
            Measure(times, [&] { widget->render(&target); });
        return times;
    };
    // The page is painted bare before the backdrop is set, so the two figures differ only by the
    // scan.
    const TTimes bare = paint(page);
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    if (!backdrops->SetBackdrop(0, placement))
        return 1;
    const TTimes scanned = paint(page);
    auto *zoom = window.findChild<TZoomCommands *>();
    if (!zoom)
        return 1;
    zoom->SetZoom(200);
    if (!editor->ZoomView())
        return 1;
    // The viewport size is kept for the printed label.
    const QSize zoomedSize = editor->ZoomView()->viewport()->size();
    const TTimes zoomed = paint(editor->ZoomView()->viewport());
    // Zoom goes back to 100 before the recovery copies are timed.
    zoom->SetZoom(100);

    auto *keeper = new TWorkKeeper(window, dir.filePath(QStringLiteral("recovery")), 120);
    TTimes wait;
    TTimes whole;
    for (int run = 0; run < Runs; ++run) {
        TTemplateDocument &doc = window.Doc();
        // Each run pushes a change with a distinct name, so every copy has a different document to
        // store.
        window.PushEdit(new TPropertyChangeCommand(
            { &doc }, QStringLiteral("TemplateName"), QStringLiteral("Шаблон %1").arg(run)));
        bool ok = true;
        // The inner clock covers only StartRecoveryCopy; the outer one also covers FinishWrite. A
        // false result from either exits with 1.
        Measure(whole, [&] {
            Measure(wait, [&] { ok = keeper->StartRecoveryCopy(); });
            ok = ok && keeper->Store().FinishWrite();
        });
        if (!ok)
            return 1;
    }
    window.Doc().SetSaved();
    const auto line = [](const char *what, const TTimes &times, const char *target) {
        std::printf("%s: median %.1f ms (GUI thread's processor time %.1f ms)%s\n", what, Median(times.Wall),
            Median(times.Cpu), target);
    };
    std::printf("elements on the page: %d of %d; %d runs each\n", shown, ElementCount, Runs);
    line("paint one page without a scan at 100 %", bare, "");
    line("paint one page over a 2480 x 3508 scan at 100 %", scanned, " (target 30 ms)");
    // The label is built as a QByteArray so its characters stay valid while the line prints.
    const QByteArray zoomedWhat = QStringLiteral("paint one page over the scan at 200 % (%1 x %2 pixels)")
                                      .arg(zoomedSize.width())
                                      .arg(zoomedSize.height())
                                      .toUtf8();
    line(zoomedWhat.constData(), zoomed, " (target 30 ms)");
    line("recovery copy of 1000 elements, the window waits", wait, " (target 50 ms)");
    line("recovery copy of 1000 elements, snapshot and file in the background", whole, "");
    // Only the element count decides the exit code; missed targets do not.
    return shown == ElementCount ? 0 : 1;
}
