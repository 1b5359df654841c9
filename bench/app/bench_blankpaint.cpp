// A page of 1,000 elements over an A4 scan of 2,480 x 3,508 pixels painted
// offscreen (target 30 ms), and the recovery copy of a 1,000-element
// template (target 50 ms). Prints the median of several runs.
#include "app/blankbackdropcommands.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"
#include "app/workkeeper.h"
#include "benchtemplate.h"
#include "designer/propertycommand.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
const int ElementCount = 1000;
const int Runs = 7;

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
    const QString scan = dir.filePath(QStringLiteral("a4.png"));
    QImage a4(2480, 3508, QImage::Format_RGB32);
    a4.fill(QColor(235, 240, 250));
    {
        QPainter lines(&a4);
        for (int y = 0; y < a4.height(); y += 60)
            lines.drawLine(0, y, a4.width(), y);
    }
    if (!BenchTemplate::Write(source, BenchTemplate::TGrid()) || !a4.save(scan)) {
        std::fprintf(stderr, "cannot write the samples in %s\n", qPrintable(dir.path()));
        return 1;
    }

    TfrmTemplate window;
    auto *commands = window.findChild<TTemplateFileCommands *>();
    auto *backdrops = window.findChild<TBlankBackdropCommands *>();
    if (!commands || !backdrops)
        return 1;
    commands->SetAsker([](const QString &, const QString &text, int, int) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return int(mrNo);
    });
    window.show();
    QCoreApplication::processEvents();
    if (!commands->LoadXML(source))
        return 1;
    TctPage *page = window.Doc().PageEditors.at(0)->Page();
    const int shown = int(page->Elements().size());
    QImage target(page->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QList<double> ms;
        for (int run = 0; run <= Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            page->render(&target);
            if (run > 0) // the first paint scales the scan once
                ms << timer.nsecsElapsed() / 1e6;
        }
        return Median(ms);
    };
    const double bareMs = paint();
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    if (!backdrops->SetBackdrop(0, placement))
        return 1;
    const double scanMs = paint();

    auto *keeper = new TWorkKeeper(window, dir.filePath(QStringLiteral("recovery")), 120);
    QList<double> copyMs;
    for (int run = 0; run < Runs; ++run) {
        TTemplateDocument &doc = window.Doc();
        window.PushEdit(new TPropertyChangeCommand(
            { &doc }, QStringLiteral("TemplateName"), QStringLiteral("Шаблон %1").arg(run)));
        QElapsedTimer timer;
        timer.start();
        keeper->SaveRecoveryCopy();
        copyMs << timer.nsecsElapsed() / 1e6;
    }
    window.Doc().SetSaved();
    std::printf("elements on the page: %d of %d\n", shown, ElementCount);
    std::printf("paint one page without a scan: median %.1f ms\n", bareMs);
    std::printf("paint one page over a 2480 x 3508 scan at 100 %%: median %.1f ms (target 30 ms)\n", scanMs);
    std::printf(
        "recovery copy of %d elements: median %.1f ms (target 50 ms)\n", ElementCount, Median(copyMs));
    return shown == ElementCount ? 0 : 1;
}
