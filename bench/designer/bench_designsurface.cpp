// Figures of the design surface on an A4 page, offscreen:
//  - a selection change, from the click to the status texts refreshed;
//  - one drag step of a 100-element selection, move and repaint.
// Targets: a selection change under 5 ms, a drag step under 16 ms.
#include "benchhost.h"
#include "designer/designsurface.h"
#include "designer/surfaceoverlay.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void send(QWidget *target, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QuietHost host;
    QWidget window;
    window.resize(1200, 1000);
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&host, &window);
    editor->SetPageGeometry(16444382, TPageFormat::NewSheet());
    editor->setGeometry(window.rect());
    editor->show();
    window.show();
    QApplication::processEvents();

    // 1,000 elements of mixed kinds in a grid over the page.
    const int kinds[] = { 2, 3, 5, 4, 8, 9, 10, 1 };
    QList<QWidget *> elements;
    for (int i = 0; i < 1000; ++i) {
        const int col = i % 20;
        const int row = i / 20;
        elements.append(editor->CreateElement(
            kinds[i % 8], QStringLiteral("E%1").arg(i), 40 + col * 36, 40 + row * 20, 30, 14));
    }
    QWidget *overlay = editor->Surface()->Overlay();
    QApplication::processEvents();

    std::vector<double> select;
    QElapsedTimer timer;
    for (int i = 0; i < 300; ++i) {
        QWidget *target = elements.at((i * 37) % elements.size());
        const QPoint at = target->geometry().center();
        host.status.clear();
        timer.start();
        send(overlay, QEvent::MouseButtonPress, at);
        send(overlay, QEvent::MouseButtonRelease, at);
        select.push_back(timer.nsecsElapsed() / 1e6);
        if (host.status.isEmpty())
            std::printf("status not refreshed\n");
    }
    report("selection change to status texts", select, 5);

    // Drag 100 selected elements one pixel per step, each step repainted.
    editor->Surface()->Selection().Replace(elements.mid(0, 100));
    const QPoint grab = elements.first()->geometry().center();
    send(overlay, QEvent::MouseButtonPress, grab);
    send(overlay, QEvent::MouseMove, grab + QPoint(5, 0)); // past the drag threshold
    std::vector<double> steps;
    for (int i = 1; i <= 200; ++i) {
        timer.start();
        send(overlay, QEvent::MouseMove, grab + QPoint(5 + i % 40, i % 7));
        QApplication::processEvents(); // paints what the step made dirty
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    timer.start();
    send(overlay, QEvent::MouseButtonRelease, grab + QPoint(6, 1));
    const double release = timer.nsecsElapsed() / 1e6;
    report("drag step, 100 elements, move + paint", steps, 16);
    std::printf("%-44s %7.3f ms\n", "release (one change recorded)", release);
    return 0;
}
