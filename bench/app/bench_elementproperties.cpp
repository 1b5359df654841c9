// The element inspector in the main window, offscreen: selecting one element
// to a filled inspector, selecting 100 elements to a filled inspector of
// what they share, and one change written to 100 selected elements (typed,
// posted, applied and the inspector filled again; the page's repainting of
// the moved elements is shown on its own line). Prints medians against the
// targets 5 ms, 16 ms and 16 ms.
#include "app/elementproperties.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/propertygrid.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "quietscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
const int Runs = 41;
const int Many = 100;

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values[values.size() / 2];
}

double Best(const QList<double> &values)
{
    return values.isEmpty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double Ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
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

    TQuietScreen screen;
    TfrmTemplate window;
    window.SetScreen(&screen);
    window.show();
    QCoreApplication::processEvents();
    auto *inspector = window.findChild<TElementInspector *>();
    TfrmTemplEditor *editor = window.Doc().CurrentEditor();
    if (!inspector || !editor)
        return 1;

    // Two sets of 100 text fields, and two single elements of other kinds.
    QList<QWidget *> first, second;
    for (int i = 0; i < 2 * Many; ++i) {
        QWidget *e = editor->CreateElement(2, QString(), 10 + (i % 10) * 75, 10 + (i / 10) * 30, 70, 22);
        (i < Many ? first : second).append(e);
    }
    QWidget *list = editor->CreateElement(9, QString(), 10, 700, 120, 22);
    QWidget *label = editor->CreateElement(3, QString(), 200, 700, 120, 22);
    QCoreApplication::processEvents();

    QList<double> oneMs, manyMs, changeMs, paintedMs;
    int rows = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        editor->SelectElement(run % 2 ? list : label);
        oneMs << Ms(timer);

        timer.restart();
        editor->Surface()->Selection().Replace(run % 2 ? first : second);
        manyMs << Ms(timer);
        rows = int(inspector->Grid()->VisibleRowNames().size());

        TPropertyGrid *grid = inspector->Grid();
        grid->EditRow(QStringLiteral("LeftMM"));
        auto *edit = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        if (!edit)
            return 1;
        edit->setText(run % 2 ? QStringLiteral("12,5") : QStringLiteral("20"));
        timer.restart();
        grid->PostEdit();
        // The refill waits for the event loop; run just that, then the rest
        // (the page repainting the moved elements).
        QCoreApplication::sendPostedEvents(inspector, QEvent::MetaCall);
        changeMs << Ms(timer);
        QCoreApplication::processEvents();
        paintedMs << Ms(timer);
    }
    const int written = int(window.Doc().UndoStack()->count());
    std::printf(
        "rows shown for %d text fields: %d; changes on the history: %d of %d\n", Many, rows, written, Runs);
    // The best run shows the cost on a machine nobody else is using.
    std::printf("select one element, inspector filled: median %.2f ms, best %.2f ms (target 5 ms)\n",
        Median(oneMs), Best(oneMs));
    std::printf("select %d elements, inspector filled: median %.2f ms, best %.2f ms (target 16 ms)\n", Many,
        Median(manyMs), Best(manyMs));
    std::printf(
        "change on %d selected elements, written and inspector filled again: median %.2f ms, best %.2f ms "
        "(target 16 ms)\n",
        Many, Median(changeMs), Best(changeMs));
    std::printf(
        "  the same until the page has repainted the %d moved elements: median %.2f ms, best %.2f ms\n", Many,
        Median(paintedMs), Best(paintedMs));
    window.Doc().SetSaved();
    return written == Runs ? 0 : 1;
}
