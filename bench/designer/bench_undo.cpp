// Figures of the template's history on an A4 page, offscreen:
//  - undo and redo of one move of 100 elements (target under 16 ms each);
//  - 1,000 single-element edits pushed, then undone one by one, with the
//    memory the history holds before and after clearing it;
//  - select-all of 1,000 elements (target under 16 ms).
#include "benchhost.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Resident memory in kilobytes (Linux); 0 where the system does not say.
long residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietHost host;
    QWidget window;
    window.resize(1200, 900);
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&host, &window);
    editor->SetPageGeometry(16444382, TPageFormat::NewSheet());
    editor->setGeometry(window.rect());
    editor->show();
    window.show();
    QUndoStack stack;
    TDesignSurface *surface = editor->Surface();
    surface->SetUndoStack(&stack);

    QList<QWidget *> elements;
    for (int i = 0; i < 1000; ++i)
        elements.append(
            editor->CreateElement(i % 2 ? 2 : 3, QString(), 10 + (i % 25) * 28, 10 + (i / 25) * 25, 26, 20));

    std::vector<double> selectAll;
    for (int run = 0; run < 15; ++run) {
        surface->Selection().Clear();
        QElapsedTimer t;
        t.start();
        surface->SelectAll();
        editor->Page()->repaint();
        selectAll.push_back(elapsedMs(t));
    }
    report("select all of 1,000 elements", selectAll, 16);

    surface->Selection().Replace(elements.mid(0, 100));
    std::vector<double> undo;
    std::vector<double> redo;
    for (int run = 0; run < 15; ++run) {
        surface->MoveSelectionBy(0, 0); // keep nudges from merging across runs
        QList<TGeometryChange> move;
        for (QWidget *e : elements.mid(0, 100))
            move.append({ e, e->geometry(), e->geometry().translated(3, 2) });
        surface->SetGeometries(move);
        QElapsedTimer t;
        t.start();
        // The page is painted again within the measure: what the user waits for.
        stack.undo();
        editor->Page()->repaint();
        undo.push_back(elapsedMs(t));
        t.restart();
        stack.redo();
        editor->Page()->repaint();
        redo.push_back(elapsedMs(t));
    }
    report("undo of a move of 100 elements", undo, 16);
    report("redo of a move of 100 elements", redo, 16);

    // Three rounds: memory the allocator keeps after the first round is
    // reused by the next, so a history that frees everything stays flat.
    stack.clear();
    const long before = residentKB();
    for (int round = 1; round <= 3; ++round) {
        QElapsedTimer pushing;
        pushing.start();
        for (int i = 0; i < 1000; ++i) {
            QWidget *e = elements.at(i);
            surface->SetGeometries({ { e, e->geometry(), e->geometry().translated(1, 0) } });
        }
        const double pushMs = elapsedMs(pushing);
        const long pushed = residentKB();
        QElapsedTimer undoing;
        undoing.start();
        while (stack.canUndo())
            stack.undo();
        const double undoMs = elapsedMs(undoing);
        stack.clear();
        QCoreApplication::processEvents();
        const long cleared = residentKB();
        std::printf("round %d: 1,000 single-element edits pushed in %.1f ms, undone one by one in %.1f ms; "
                    "memory %+ld KB with the history, %+ld KB after clearing it\n",
            round, pushMs, undoMs, pushed - before, cleared - before);
    }
    return 0;
}
