// The design surface on its own: selecting, moving and sizing by mouse and
// keys, snapping, locks, deleting, inserting, naming, alignment, clipboard,
// stacking, and the one place every change goes through.
#include "core/propertyaccess.h"
#include "designer/designsurface.h"
#include "designer/displaymetrics.h"
#include "designer/plainshape.h"
#include "designer/surfaceoverlay.h"
#include "elements/ctpage.h"
#include "elements/units.h"

#include <QClipboard>
#include <QDataStream>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

namespace {

// A shown page of 400 x 300 with a margin frame and three elements:
// a shape at (10,10) 40x30, a label at (100,50) 60x20, a line at (200,200) 80x1.
struct Fixture
{
    // Builds the page, the frame as the surface's fixed control with moving, sizing, deleting and
    // copying locked, and three elements made through CreateControl, which names them ctShape1,
    // ctLabel1 and ctLine1. The window is shown and waited on; a failed wait only warns and the
    // test goes on.
    Fixture()
    {
        window.resize(420, 320);
        page = new TctPage(&window);
        page->setGeometry(0, 0, 400, 300);
        frame = new TPlainShape(page);
        frame->setObjectName(QStringLiteral("MarginFrame"));
        frame->setGeometry(5, 5, 390, 290);
        surface.SetDesignControl(page);
        surface.SetFixedControl(frame);
        surface.SetLockFlags(
            frame, SurfaceLock::NoMove | SurfaceLock::NoResize | SurfaceLock::NoDelete | SurfaceLock::NoCopy);
        surface.SetActive(true);
        shape = surface.CreateControl(QStringLiteral("TctShape"), QRect(10, 10, 40, 30));
        label = surface.CreateControl(QStringLiteral("TctLabel"), QRect(100, 50, 60, 20));
        line = surface.CreateControl(QStringLiteral("TctLine"), QRect(200, 200, 80, 1));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("test window was not exposed");
    }

    // All mouse and key events go to the overlay, which lies above every element on the page.
    QWidget *overlay() const { return surface.Overlay(); }
    void press(const QPoint &p, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(overlay(), Qt::LeftButton, m, p);
    }
    void move(const QPoint &p) { QTest::mouseMove(overlay(), p); }
    void release(const QPoint &p, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseRelease(overlay(), Qt::LeftButton, m, p);
    }
    void click(const QPoint &p, Qt::KeyboardModifiers m = {})
    {
        press(p, m);
        release(p, m);
    }
    // Modifiers are held on press and release only; the two moves carry none.
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers m = {})
    {
        press(from, m);
        move(from + (to - from) / 2);
        move(to);
        release(to, m);
    }
    void key(int k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(overlay(), Qt::Key(k), m); }

    QWidget window;
    TctPage *page = nullptr;
    TPlainShape *frame = nullptr;
    // Members are destroyed in reverse order, so the surface goes before the window that owns the
    // page and its elements.
    TDesignSurface surface;
    QWidget *shape = nullptr;
    QWidget *label = nullptr;
    QWidget *line = nullptr;
};

} // namespace

class TestDesignSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridKeepsStepsAndSnapsToNearestLine_data();
    void gridKeepsStepsAndSnapsToNearestLine();
    void clicksSelect_data();
    void clicksSelect();
    void rubberBandSelectsTouchedElements();
    void dragMovesLiveAndReportsOnceOnRelease_data();
    void dragMovesLiveAndReportsOnceOnRelease();
    void escapeAbandonsDrag();
    void handleSizesSingleSelection_data();
    void handleSizesSingleSelection();
    void arrowKeysMoveAndSizeOneChangeEach_data();
    void arrowKeysMoveAndSizeOneChangeEach();
    void lockedElementsRefuseUserChanges_data();
    void lockedElementsRefuseUserChanges();
    void deleteRefusesLockedElements_data();
    void deleteRefusesLockedElements();
    void deleteReportsAndFreesEachElement();
    void armedClassIsInsertedByClickOrDrag_data();
    void armedClassIsInsertedByClickOrDrag();
    void unarmedPressSelectsAsUsual();
    void newNamesTakeSmallestFreeNumber();
    void namesCompareIgnoringCase_data();
    void namesCompareIgnoringCase();
    void createControlKeepsSelectionAndRenamesTakenNames();
    void alignmentModes_data();
    void alignmentModes();
    void alignmentNeverMovesPageOrFrame();
    void clipboardCopiesPropertiesAndRenames();
    void clipboardCanTests();
    void malformedClipboardPastesNothing();
    void stackingChangesOnlyStackingOrder();
    void everyChangeCanBeUndone();
    void inactiveSurfaceIgnoresInputAndStaysQuiet();
    void handlesFollowElementsMovedElsewhere();
};

void TestDesignSurface::gridKeepsStepsAndSnapsToNearestLine_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("keptStep");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    // Snapping goes to the nearest line, halves going up: 14 to 10, 15 to 20, -6 to -10. Steps are
    // kept within 2..32: step 1 becomes 2, so 3 snaps to 4; step 44 becomes 32, so 47 snaps to 32.
    QTest::newRow("below nearest line") << 10 << 10 << 14 << 10;
    QTest::newRow("half goes up") << 10 << 10 << 15 << 20;
    QTest::newRow("negative") << 10 << 10 << -6 << -10;
    QTest::newRow("step 1 kept at 2") << 1 << 2 << 3 << 4;
    QTest::newRow("step 44 kept at 32") << 44 << 32 << 47 << 32;
}

void TestDesignSurface::gridKeepsStepsAndSnapsToNearestLine()
{
    QFETCH(int, step);
    QFETCH(int, keptStep);
    QFETCH(int, value);
    QFETCH(int, snapped);
    TSurfaceGrid grid;
    // Both steps are set alike; only StepX is read back.
    grid.SetStep(step, step);
    QCOMPARE(grid.StepX(), keptStep);
    QCOMPARE(grid.SnapPoint(QPoint(value, value)), QPoint(snapped, snapped));
}

void TestDesignSurface::clicksSelect_data()
{
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<QList<int>>("modifiers");
    QTest::addColumn<QStringList>("selected");
    using P = QPoint;
    const int none = 0;
    const int shift = int(Qt::ShiftModifier);
    const int ctrl = int(Qt::ControlModifier);
    // (20, 20) is on the shape, (110, 55) on the label, (300, 100) on empty page inside the frame,
    // (2, 2) in the margin outside the frame, and (240, 200) on the one-pixel line. Shift adds,
    // Ctrl toggles, and a plain click replaces the selection even inside a group.
    QTest::newRow("click element") << QList<P> { P(20, 20) } << QList<int> { none }
                                   << QStringList { "ctShape1" };
    QTest::newRow("click other replaces")
        << QList<P> { P(20, 20), P(110, 55) } << QList<int> { none, none } << QStringList { "ctLabel1" };
    QTest::newRow("shift adds") << QList<P> { P(20, 20), P(110, 55) } << QList<int> { none, shift }
                                << QStringList { "ctShape1", "ctLabel1" };
    QTest::newRow("ctrl toggles off") << QList<P> { P(20, 20), P(110, 55), P(20, 20) }
                                      << QList<int> { none, shift, ctrl } << QStringList { "ctLabel1" };
    QTest::newRow("empty page inside frame selects frame")
        << QList<P> { P(20, 20), P(300, 100) } << QList<int> { none, none } << QStringList { "MarginFrame" };
    QTest::newRow("margin selects page")
        << QList<P> { P(2, 2) } << QList<int> { none } << QStringList { "Page" };
    QTest::newRow("shift click drops page")
        << QList<P> { P(2, 2), P(20, 20) } << QList<int> { none, shift } << QStringList { "ctShape1" };
    QTest::newRow("thin line is hit")
        << QList<P> { P(240, 200) } << QList<int> { none } << QStringList { "ctLine1" };
    QTest::newRow("click in group keeps only it")
        << QList<P> { P(20, 20), P(110, 55), P(20, 20) } << QList<int> { none, shift, none }
        << QStringList { "ctShape1" };
}

void TestDesignSurface::clicksSelect()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QList<int>, modifiers);
    QFETCH(QStringList, selected);
    Fixture f;
    // The page is named so the margin row can match it.
    f.page->setObjectName(QStringLiteral("Page"));
    for (qsizetype i = 0; i < clicks.size(); ++i)
        f.click(clicks.at(i), Qt::KeyboardModifiers(modifiers.at(i)));
    QStringList names;
    for (QWidget *w : f.surface.Selection().Items())
        names.append(w->objectName());
    QCOMPARE(names, selected);
}

void TestDesignSurface::rubberBandSelectsTouchedElements()
{
    Fixture f;
    QSignalSpy changes(&f.surface, &TDesignSurface::OnChangeSelection);
    // From empty space back over the shape's corner and the whole label.
    f.drag(QPoint(170, 80), QPoint(45, 25));
    // The band spans x 45 to 170 and y 25 to 80: it takes the shape's bottom right corner and all
    // of the label, but not the line at y 200.
    QCOMPARE(f.surface.Selection().Items(), (QList<QWidget *> { f.shape, f.label }));
    // One selection report for the whole band.
    QCOMPARE(changes.count(), 1);
    QVERIFY(f.surface.RubberBand().isNull());
    // Nothing moved.
    QCOMPARE(f.shape->geometry(), QRect(10, 10, 40, 30));

    // Shift adds what a second band touches.
    f.drag(QPoint(190, 190), QPoint(300, 210), Qt::ShiftModifier);
    QCOMPARE(f.surface.Selection().Count(), 3);
}

void TestDesignSurface::dragMovesLiveAndReportsOnceOnRelease_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QPoint>("shapeTo");
    QTest::addColumn<QPoint>("labelTo");
    QTest::addColumn<QString>("hint");
    // Hints in display millimetres (0.25 mm a pixel here), halves to even.
    QTest::newRow("free") << false << false << QPoint(17, 14) << QPoint(100, 50) << "4, 4";
    QTest::newRow("snapped to grid") << true << false << QPoint(20, 10) << QPoint(100, 50) << "5, 2";
    // The press at (20, 20) moves to (27, 24), a step of (7, 4): the shape goes from (10, 10) to
    // (17, 14), 4.25 and 3.5 mm, shown "4, 4"; snapped, its top left goes to (20, 10), 5 and 2.5
    // mm, shown "5, 2". In a group the label takes the shape's step: (7, 4) free, (10, 0) snapped.
    QTest::newRow("group moves by the same step")
        << false << true << QPoint(17, 14) << QPoint(107, 54) << "4, 4";
    QTest::newRow("group snaps by the grabbed element")
        << true << true << QPoint(20, 10) << QPoint(110, 50) << "5, 2";
}

void TestDesignSurface::dragMovesLiveAndReportsOnceOnRelease()
{
    QFETCH(bool, snap);
    QFETCH(bool, group);
    QFETCH(QPoint, shapeTo);
    QFETCH(QPoint, labelTo);
    QFETCH(QString, hint);
    // Display metrics for this scope, giving the 0.25 mm per pixel the hint strings assume.
    DisplayMetrics::ScopedDisplaySize display(320, 1280);
    Fixture f;
    f.surface.SetSnapToGrid(snap);
    // Without a group, the press itself selects the shape.
    if (group)
        f.surface.Selection().Replace({ f.shape, f.label });
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);

    f.press(QPoint(20, 20));
    // Two moves; the state and the hint are checked mid-drag, before the release.
    f.move(QPoint(24, 22));
    f.move(QPoint(27, 24));
    QCOMPARE(f.surface.CurrentState(), TDesignSurface::State::Move);
    QCOMPARE(f.shape->pos(), shapeTo); // live
    QCOMPARE(modified.count(), 0); // not yet reported
    QCOMPARE(f.surface.HintText(), hint);
    f.release(QPoint(27, 24));

    QCOMPARE(f.shape->pos(), shapeTo);
    QCOMPARE(f.label->pos(), labelTo);
    QCOMPARE(f.shape->size(), QSize(40, 30));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(f.surface.CurrentState(), TDesignSurface::State::Idle);
    QVERIFY(f.surface.HintText().isEmpty());
}

void TestDesignSurface::escapeAbandonsDrag()
{
    Fixture f;
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    f.press(QPoint(20, 20));
    // A step of (40, 40) moves the shape to (50, 50) live; Escape puts it back and the release
    // then reports nothing.
    f.move(QPoint(60, 60));
    QCOMPARE(f.shape->pos(), QPoint(50, 50));
    f.key(Qt::Key_Escape);
    f.release(QPoint(60, 60));
    QCOMPARE(f.shape->pos(), QPoint(10, 10));
    QCOMPARE(modified.count(), 0);
}

void TestDesignSurface::handleSizesSingleSelection_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QString>("hint");
    // The shape is at (10,10) 40x30: right edge 50, bottom edge 40.
    QTest::newRow("bottom right free") << 4 << QPoint(7, 6) << false << QRect(10, 10, 47, 36) << "12 x 9";
    QTest::newRow("bottom right snapped") << 4 << QPoint(7, 6) << true << QRect(10, 10, 50, 40) << "12 x 10";
    // Hints use the same 0.25 mm per pixel: 47 x 36 shows "12 x 9", and snapped 50 x 40 shows "12
    // x 10" since 12.5 goes to even. Handle 7 moves the left edge and keeps the right edge at 50.
    QTest::newRow("left edge") << 7 << QPoint(-4, 9) << false << QRect(6, 10, 44, 30) << "11 x 8";
    QTest::newRow("top edge snapped") << 1 << QPoint(3, -7) << true << QRect(10, 0, 40, 40) << "10 x 10";
    // Dragging this handle 80 pixels left stops at a width of 1 with x kept at 10; the hint shows
    // 0.25 mm as "0".
    QTest::newRow("cannot pass the other edge")
        << 3 << QPoint(-80, 0) << false << QRect(10, 10, 1, 30) << "0 x 8";
}

void TestDesignSurface::handleSizesSingleSelection()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(bool, snap);
    QFETCH(QRect, expected);
    QFETCH(QString, hint);
    DisplayMetrics::ScopedDisplaySize display(320, 1280);
    Fixture f;
    f.surface.SetSnapToGrid(snap);
    f.surface.SelectOnly(f.shape);
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    // The press is at the handle's centre; checking HandleAt first makes a miss fail here rather
    // than as a wrong geometry.
    const QPoint at = TDesignSurface::HandleRect(f.shape->geometry(), handle).center();
    QCOMPARE(f.surface.HandleAt(at), handle);
    f.press(at);
    f.move(at + delta / 2);
    f.move(at + delta);
    QCOMPARE(f.surface.CurrentState(), TDesignSurface::State::Resize);
    QCOMPARE(f.surface.HintText(), hint);
    f.release(at + delta);
    QCOMPARE(f.shape->geometry(), expected);
    // One report for the whole resize.
    QCOMPARE(modified.count(), 1);

    // A group has no working handles: the same press moves the group.
    f.surface.Selection().Replace({ f.shape, f.label });
    QCOMPARE(f.surface.HandleAt(TDesignSurface::HandleRect(f.shape->geometry(), handle).center()), -1);
}

void TestDesignSurface::arrowKeysMoveAndSizeOneChangeEach_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");
    // A plain arrow moves one pixel and Ctrl moves a grid step (10 here, so x goes from 10 to 0);
    // Shift sizes by one pixel from the bottom right, and Ctrl+Shift by a grid step.
    QTest::newRow("right one pixel") << int(Qt::Key_Right) << 0 << QRect(11, 10, 40, 30);
    QTest::newRow("up one pixel") << int(Qt::Key_Up) << 0 << QRect(10, 9, 40, 30);
    QTest::newRow("ctrl left one grid step")
        << int(Qt::Key_Left) << int(Qt::ControlModifier) << QRect(0, 10, 40, 30);
    QTest::newRow("shift right widens")
        << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QRect(10, 10, 41, 30);
    QTest::newRow("shift up lowers height")
        << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QRect(10, 10, 40, 29);
    QTest::newRow("ctrl shift down a grid step taller")
        << int(Qt::Key_Down) << int(Qt::ControlModifier | Qt::ShiftModifier) << QRect(10, 10, 40, 40);
}

void TestDesignSurface::arrowKeysMoveAndSizeOneChangeEach()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    Fixture f;
    f.click(QPoint(20, 20));
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    f.key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.shape->geometry(), expected);
    QCOMPARE(modified.count(), 1);
    // A second press gives a second report: key changes are not merged.
    f.key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(modified.count(), 2);
}

void TestDesignSurface::lockedElementsRefuseUserChanges_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("sizes");
    // NoMove refuses moving only, NoResize sizing only, the lock command's 7 refuses both, and
    // NoDelete neither.
    QTest::newRow("no move") << int(SurfaceLock::NoMove) << false << true;
    QTest::newRow("no resize") << int(SurfaceLock::NoResize) << true << false;
    QTest::newRow("lock command's 7") << 7 << false << false;
    QTest::newRow("no delete only") << int(SurfaceLock::NoDelete) << true << true;
}

void TestDesignSurface::lockedElementsRefuseUserChanges()
{
    QFETCH(int, lock);
    QFETCH(bool, moves);
    QFETCH(bool, sizes);
    Fixture f;
    f.surface.SetLockFlags(f.shape, lock);
    f.surface.SelectOnly(f.shape);
    const QRect start = f.shape->geometry();

    // Each user path is tried in turn, arrow, drag, Shift+arrow and corner handle, with the
    // geometry put back between them.
    f.key(Qt::Key_Right);
    QCOMPARE(f.shape->pos() != start.topLeft(), moves);
    f.shape->setGeometry(start);
    f.drag(QPoint(20, 20), QPoint(35, 30));
    QCOMPARE(f.shape->pos() != start.topLeft(), moves);
    f.shape->setGeometry(start);

    f.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.shape->size() != start.size(), sizes);
    f.shape->setGeometry(start);
    const QPoint corner = TDesignSurface::HandleRect(start, 4).center();
    // A size-locked element offers no working corner handle.
    QCOMPARE(f.surface.HandleAt(corner) == 4, sizes);

    // Programmatic changes ignore the locks.
    f.surface.SetGeometries({ { f.shape, start, start.translated(5, 5) } });
    QCOMPARE(f.shape->pos(), start.topLeft() + QPoint(5, 5));
}

void TestDesignSurface::deleteRefusesLockedElements_data()
{
    QTest::addColumn<bool>("lockLabel");
    QTest::addColumn<bool>("selectFrame");
    QTest::addColumn<QString>("error");
    // A selection with one locked element gets a message naming it, and one with two gets a
    // general message; the margin frame is named like any locked element.
    QTest::newRow("one locked names it")
        << false << false << QStringLiteral("\"Элемент \"ctShape1\" заблокирован.\rУдаление невозможно.");
    QTest::newRow("several locked") << true << false
                                    << QStringLiteral(
                                           "Некоторые элементы заблокированы. Удаление невозможно.");
    QTest::newRow("margin frame") << false << true
                                  << QStringLiteral(
                                         "\"Элемент \"MarginFrame\" заблокирован.\rУдаление невозможно.");
}

void TestDesignSurface::deleteRefusesLockedElements()
{
    QFETCH(bool, lockLabel);
    QFETCH(bool, selectFrame);
    QFETCH(QString, error);
    Fixture f;
    if (selectFrame) {
        f.surface.SelectOnly(f.frame);
    } else {
        // The 7 refuses deleting too, as the first row's message shows.
        f.surface.SetLockFlags(f.shape, 7);
        if (lockLabel)
            f.surface.SetLockFlags(f.label, SurfaceLock::NoDelete);
        f.surface.Selection().Replace({ f.shape, f.label, f.line });
    }
    QSignalSpy deleted(&f.surface, &TDesignSurface::OnControlDeleted);
    QString message;
    // A refused delete removes nothing, not even the unlocked line; ElementCount counts the three
    // elements, not the frame.
    QVERIFY(!f.surface.DeleteSelected(&message));
    QCOMPARE(message, error);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(f.page->ElementCount(), 3);
}

void TestDesignSurface::deleteReportsAndFreesEachElement()
{
    Fixture f;
    QPointer<QWidget> shape = f.shape;
    QPointer<QWidget> line = f.line;
    // The page is not deleted: only the shape and the line go, each reported once and freed, with
    // a single modification report, and the page stays selected.
    f.surface.Selection().Replace({ f.page, f.shape, f.line });
    QSignalSpy deleted(&f.surface, &TDesignSurface::OnControlDeleted);
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    QVERIFY(f.surface.DeleteSelected());
    QCOMPARE(deleted.count(), 2);
    QVERIFY(shape.isNull());
    QVERIFY(line.isNull());
    QCOMPARE(f.page->Elements(), (QList<QWidget *> { f.label }));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(f.surface.Selection().Items(), (QList<QWidget *> { f.page }));

    // Nothing selected: nothing to do, no error.
    f.surface.Selection().Clear();
    QVERIFY(f.surface.DeleteSelected());
}

void TestDesignSurface::armedClassIsInsertedByClickOrDrag_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    // A shape's own size is 65 x 65.
    QTest::newRow("click keeps default size")
        << false << QPoint(303, 107) << QPoint(303, 107) << QRect(303, 107, 65, 65);
    // Snapped, a click at (303, 107) inserts at (300, 110). A drag in any direction is normalised,
    // and snapped, (302, 98) to (338, 127) becomes (300, 100) to (340, 130).
    QTest::newRow("click snapped") << true << QPoint(303, 107) << QPoint(303, 107) << QRect(300, 110, 65, 65);
    QTest::newRow("dragged rectangle")
        << false << QPoint(300, 100) << QPoint(340, 125) << QRect(300, 100, 40, 25);
    QTest::newRow("dragged backwards")
        << false << QPoint(340, 125) << QPoint(300, 100) << QRect(300, 100, 40, 25);
    QTest::newRow("dragged snapped") << true << QPoint(302, 98) << QPoint(338, 127)
                                     << QRect(300, 100, 40, 30);
}

void TestDesignSurface::armedClassIsInsertedByClickOrDrag()
{
    QFETCH(bool, snap);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    Fixture f;
    f.surface.SetSnapToGrid(snap);
    QString armed = QStringLiteral("TctShape");
    // The handler fills in the class to insert and disarms after the first request, so only one
    // element is inserted.
    QObject::connect(&f.surface, &TDesignSurface::OnControlInserting, [&armed](QString *className) {
        *className = armed;
        armed.clear();
    });
    QList<QWidget *> selectedWhenInserted;
    // Records the selection at the moment of the report: the new element alone is already
    // selected.
    QObject::connect(&f.surface, &TDesignSurface::OnControlInserted,
        [&](QWidget *) { selectedWhenInserted = f.surface.Selection().Items(); });
    QSignalSpy inserted(&f.surface, &TDesignSurface::OnControlInserted);
    if (from == to)
        f.click(from);
    else
        f.drag(from, to);

    QCOMPARE(inserted.count(), 1);
    auto *element = inserted.first().first().value<QWidget *>();
    // ctShape1 is taken, so the new shape gets the next number.
    QCOMPARE(element->objectName(), QStringLiteral("ctShape2"));
    QCOMPARE(element->geometry(), expected);
    QCOMPARE(selectedWhenInserted, (QList<QWidget *> { element }));
    // The new element goes on top of the page's order.
    QCOMPARE(f.page->Elements().last(), element);
}

void TestDesignSurface::unarmedPressSelectsAsUsual()
{
    Fixture f;
    QSignalSpy inserting(&f.surface, &TDesignSurface::OnControlInserting);
    QSignalSpy inserted(&f.surface, &TDesignSurface::OnControlInserted);
    f.click(QPoint(110, 55));
    // Inserting is asked on every press; with no class filled in, the press selects.
    QCOMPARE(inserting.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(f.surface.Selection().Items(), (QList<QWidget *> { f.label }));
}

void TestDesignSurface::newNamesTakeSmallestFreeNumber()
{
    Fixture f;
    // ctShape1 is taken, so the shape gets 2; no edit field exists yet, so the edit field gets 1.
    QCOMPARE(f.surface.NewName(QStringLiteral("TctShape")), QStringLiteral("ctShape2"));
    QCOMPARE(f.surface.NewName(QStringLiteral("TctEdit")), QStringLiteral("ctEdit1"));
    // The created shape takes ctShape2; deleting the original frees ctShape1.
    f.surface.CreateControl(QStringLiteral("TctShape"), QRect(0, 0, 5, 5));
    f.surface.SelectOnly(f.shape);
    QVERIFY(f.surface.DeleteSelected());
    // ctShape1 is free again; names compare without regard to case.
    QCOMPARE(f.surface.NewName(QStringLiteral("TctShape")), QStringLiteral("ctShape1"));
    f.label->setObjectName(QStringLiteral("CTSHAPE1"));
    // With ctShape1 held by the label in capitals and ctShape2 by the new shape, the next free
    // number is 3.
    QCOMPARE(f.surface.NewName(QStringLiteral("TctShape")), QStringLiteral("ctShape3"));
}

// Names asked of a page whose children were named and renamed after the
// surface last looked; the answer is QString's case-insensitive comparison.
void TestDesignSurface::namesCompareIgnoringCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("used");
    // Only one-to-one case mapping counts, so ß does not match SS; in the lone surrogate row the
    // names match on the letter after the unpaired unit.
    QTest::newRow("latin") << "Policy"
                           << "POLICY" << true;
    QTest::newRow("cyrillic") << "Сумма"
                              << "СУММА" << true;
    QTest::newRow("ukrainian letters") << "Ґанок"
                                       << "ґАНОК" << true;
    QTest::newRow("prefix only") << "Сумма"
                                 << "Сумма2" << false;
    QTest::newRow("no full folding") << "Straße"
                                     << "STRASSE" << false;
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("\xF0\x90\x90\xA8x") << QString::fromUtf8("\xF0\x90\x90\x80X") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("a")
                                    << QString(QChar(0xD800)) + QStringLiteral("A") << true;
}

void TestDesignSurface::namesCompareIgnoringCase()
{
    QFETCH(QString, name);
    QFETCH(QString, asked);
    QFETCH(bool, used);
    Fixture f;
    // Before the rename, no name on the page matches the asked one.
    QVERIFY(!f.surface.IsNameUsed(asked));
    f.label->setObjectName(name);
    QCOMPARE(f.surface.IsNameUsed(asked), used);
    // In every row the answer equals QString's own comparison.
    QCOMPARE(f.surface.IsNameUsed(asked), name.compare(asked, Qt::CaseInsensitive) == 0);
    // A child taken off the page leaves its name free; put back, it takes it again.
    f.label->setParent(nullptr);
    QVERIFY(!f.surface.IsNameUsed(name));
    f.label->setParent(f.page);
    QVERIFY(f.surface.IsNameUsed(name));
    f.label->setObjectName(QString());
    QVERIFY(!f.surface.IsNameUsed(name));
}

void TestDesignSurface::createControlKeepsSelectionAndRenamesTakenNames()
{
    Fixture f;
    f.surface.SelectOnly(f.label);
    QSignalSpy inserted(&f.surface, &TDesignSurface::OnControlInserted);
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    // An explicit name is kept, and the element is reported as inserted but not as a modification,
    // with the selection left on the label.
    QWidget *edit
        = f.surface.CreateControl(QStringLiteral("TctEdit"), QRect(5, 6, 70, 20), QStringLiteral("Policy"));
    QVERIFY(edit);
    QCOMPARE(edit->objectName(), QStringLiteral("Policy"));
    QCOMPARE(edit->geometry(), QRect(5, 6, 70, 20));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(f.surface.Selection().Items(), (QList<QWidget *> { f.label }));

    QWidget *twin
        = f.surface.CreateControl(QStringLiteral("TctEdit"), QRect(5, 36, 70, 20), QStringLiteral("policy"));
    QCOMPARE(twin->objectName(), QStringLiteral("ctEdit1"));
    // For the class TctTable, CreateControl gives null.
    QVERIFY(!f.surface.CreateControl(QStringLiteral("TctTable"), QRect(0, 0, 1, 1)));
}

void TestDesignSurface::alignmentModes_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<int>("reports");
    using R = QRect;
    // In both the horizontal and the vertical code, 1 lines up left edges or tops, 2 centres on
    // the first added element, 3 lines up right edges, 4 spreads the starts evenly, 5 centres a
    // single element on the page, and 0 leaves that axis alone.
    QTest::newRow("left edges") << QList<R> { R(30, 0, 10, 5), R(12, 40, 10, 5) } << 1 << 0
                                << QList<R> { R(12, 0, 10, 5), R(12, 40, 10, 5) } << 1;
    // The first element spans 100 to 140, centre 120; the second, 21 wide, goes to 110.
    QTest::newRow("centres on the first added") << QList<R> { R(100, 0, 40, 5), R(0, 40, 21, 5) } << 2 << 0
                                                << QList<R> { R(100, 0, 40, 5), R(110, 40, 21, 5) } << 1;
    QTest::newRow("right edges") << QList<R> { R(0, 0, 10, 5), R(50, 20, 30, 5) } << 3 << 0
                                 << QList<R> { R(70, 0, 10, 5), R(50, 20, 30, 5) } << 1;
    // Starts 10, 20 and 50 are spread to 10, 30 and 50; only the middle element moves.
    QTest::newRow("spread starts") << QList<R> { R(10, 0, 5, 5), R(50, 10, 5, 5), R(20, 20, 5, 5) } << 4 << 0
                                   << QList<R> { R(10, 0, 5, 5), R(50, 10, 5, 5), R(30, 20, 5, 5) } << 1;
    QTest::newRow("spread rounds half to even")
        << QList<R> { R(0, 0, 5, 5), R(1, 10, 5, 5), R(5, 20, 5, 5) } << 4 << 0
        << QList<R> { R(0, 0, 5, 5), R(3, 10, 5, 5), R(5, 20, 5, 5) } << 1;
    // A single element has nothing to line up with, and nothing is reported.
    QTest::newRow("single left does nothing")
        << QList<R> { R(30, 0, 10, 5) } << 1 << 0 << QList<R> { R(30, 0, 10, 5) } << 0;
    QTest::newRow("single centred on page")
        << QList<R> { R(30, 7, 11, 5) } << 5 << 5 << QList<R> { R(195, 148, 11, 5) } << 1;
    QTest::newRow("tops then nothing") << QList<R> { R(0, 30, 5, 5), R(9, 10, 5, 5) } << 0 << 1
                                       << QList<R> { R(0, 10, 5, 5), R(9, 10, 5, 5) } << 1;
}

void TestDesignSurface::alignmentModes()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QList<QRect>, expected);
    QFETCH(int, reports);
    Fixture f;
    QList<QWidget *> controls;
    for (const QRect &r : rects)
        controls.append(f.surface.CreateControl(QStringLiteral("TctShape"), r));
    // Alignment moves locked elements too.
    f.surface.SetLockFlags(controls.first(), 7);
    f.surface.Selection().Replace(controls);
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    f.surface.Align(horizontal, vertical);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->geometry(), expected.at(i));
    // One report for each Align call that moves anything, none otherwise.
    QCOMPARE(modified.count(), reports);
}

void TestDesignSurface::alignmentNeverMovesPageOrFrame()
{
    Fixture f;
    f.surface.SelectOnly(f.frame);
    // The frame alone is not aligned, even to the page centre.
    f.surface.Align(5, 5);
    QCOMPARE(f.frame->geometry(), QRect(5, 5, 390, 290));
    // The page in front of elements is dropped; the elements align.
    f.surface.Selection().Replace({ f.page, f.shape, f.label });
    // The label's left edge goes to the shape's 10.
    f.surface.Align(1, 0);
    QCOMPARE(f.page->pos(), QPoint(0, 0));
    QCOMPARE(f.label->x(), 10);
    QCOMPARE(f.surface.Selection().Items(), (QList<QWidget *> { f.shape, f.label }));
}

void TestDesignSurface::clipboardCopiesPropertiesAndRenames()
{
    Fixture f;
    // Properties of several kinds, set on the copied elements, must come back on the pasted ones.
    PropertyAccess::WriteString(f.label, QStringLiteral("Caption"), QStringLiteral("Страхователь"));
    QFont font(QStringLiteral("Шрифт Ёё"), 13);
    font.setBold(true);
    font.setStrikeOut(true);
    PropertyAccess::WriteProperty(f.label, QStringLiteral("Font"), font);
    PropertyAccess::WriteInteger(f.shape, QStringLiteral("PenWidth"), 3);
    PropertyAccess::WriteOrdinal(f.shape, QStringLiteral("Shape"), 4);
    QWidget *edit = f.surface.CreateControl(QStringLiteral("TctEdit"), QRect(300, 20, 80, 20));
    // ConvertItems is an object held by the edit field; its text is copied along with the field.
    QObject *links = PropertyAccess::ReadObject(edit, QStringLiteral("ConvertItems"));
    QVERIFY(links);
    PropertyAccess::WriteString(links, QStringLiteral("Text"), QStringLiteral("ctCheckBox1||7||null"));
    const QString linkText = PropertyAccess::ReadString(links, QStringLiteral("Text"));
    QVERIFY(!linkText.isEmpty());
    f.surface.Selection().Replace({ f.label, f.shape, edit });
    QVERIFY(f.surface.Copy());
    QVERIFY(f.surface.CanPaste());

    QSignalSpy inserted(&f.surface, &TDesignSurface::OnControlInserted);
    // Paste returns the new elements, reports each one and selects them.
    const QList<QWidget *> pasted = f.surface.Paste();
    QCOMPARE(pasted.size(), 3);
    QCOMPARE(inserted.count(), 3);
    QObject *pastedLinks = PropertyAccess::ReadObject(pasted.at(2), QStringLiteral("ConvertItems"));
    QCOMPARE(PropertyAccess::ReadString(pastedLinks, QStringLiteral("Text")), linkText);
    // Creation order of the page, new names, same properties, one grid step
    // off the originals they would cover.
    QCOMPARE(pasted.at(0)->objectName(), QStringLiteral("ctShape2"));
    QCOMPARE(pasted.at(1)->objectName(), QStringLiteral("ctLabel2"));
    QCOMPARE(PropertyAccess::ReadInteger(pasted.at(0), QStringLiteral("PenWidth")), 3);
    QCOMPARE(PropertyAccess::ReadOrdinal(pasted.at(0), QStringLiteral("Shape")), 4);
    QCOMPARE(
        PropertyAccess::ReadString(pasted.at(1), QStringLiteral("Caption")), QStringLiteral("Страхователь"));
    QCOMPARE(PropertyAccess::ReadProperty(pasted.at(1), QStringLiteral("Font")).value<QFont>(), font);
    // The shape's copy sits at (20, 20), one 10-pixel grid step from the original at (10, 10).
    QCOMPARE(pasted.at(0)->geometry(), QRect(20, 20, 40, 30));
    QCOMPARE(f.surface.Selection().Items(), pasted);

    // Where the names and places are free, they stay.
    Fixture other;
    other.surface.Selection().Replace({ other.shape, other.label });
    QVERIFY(other.surface.DeleteSelected());
    // The clipboard is application-wide, so this fixture pastes what the first one copied; with
    // the originals deleted, their names and places are free.
    const QList<QWidget *> moved = other.surface.Paste();
    QCOMPARE(moved.at(0)->objectName(), QStringLiteral("ctShape1"));
    QCOMPARE(moved.at(0)->geometry(), QRect(10, 10, 40, 30));
    QCOMPARE(moved.at(1)->objectName(), QStringLiteral("ctLabel1"));
}

void TestDesignSurface::clipboardCanTests()
{
    Fixture f;
    // Neither the page nor the locked frame alone can be copied or cut.
    f.surface.SelectOnly(f.page);
    QVERIFY(!f.surface.CanCopy());
    QVERIFY(!f.surface.CanCut());
    f.surface.SelectOnly(f.frame);
    QVERIFY(!f.surface.CanCopy());
    f.surface.Selection().Replace({ f.shape, f.label });
    QVERIFY(f.surface.CanCopy());
    QVERIFY(f.surface.CanCut());
    // NoDelete stops cut but not copy; NoCopy stops copy.
    f.surface.SetLockFlags(f.label, SurfaceLock::NoDelete);
    QVERIFY(f.surface.CanCopy());
    QVERIFY(!f.surface.CanCut());
    f.surface.SetLockFlags(f.label, SurfaceLock::NoCopy);
    QVERIFY(!f.surface.CanCopy());

    f.surface.SelectOnly(f.shape);
    // Cut removes the shape and fills the clipboard, so paste is possible until the page is locked
    // against it.
    QVERIFY(f.surface.Cut());
    QCOMPARE(f.page->ElementCount(), 2);
    QVERIFY(f.surface.CanPaste());
    f.surface.SetLockFlags(f.page, SurfaceLock::NoPaste);
    QVERIFY(!f.surface.CanPaste());
    QVERIFY(f.surface.Paste().isEmpty());
}

void TestDesignSurface::malformedClipboardPastesNothing()
{
    Fixture f;
    QByteArray good;
    {
        f.surface.SelectOnly(f.label);
        QVERIFY(f.surface.Copy());
        // A real payload, kept for the truncated case.
        good = QGuiApplication::clipboard()->mimeData()->data(TDesignSurface::ClipboardFormat());
    }
    // A label at the end of the int range: pasting moves it by grid steps past that end.
    QByteArray far;
    {
        QDataStream out(&far, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << quint32(0x46544532) << quint32(1) << QStringLiteral("TctLabel") << QStringLiteral("Far")
            << QRect(INT_MAX - 100, INT_MAX - 100, 50, 50) << quint32(0);
    }
    // A list that says it holds four billion lines: reading must not reserve room for them.
    QByteArray longList;
    {
        QDataStream out(&longList, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << quint32(0x46544532) << quint32(1) << QStringLiteral("TctComboEdit") << QStringLiteral("Combo")
            << QRect(0, 0, 50, 20) << quint32(1) << QStringLiteral("StrItems") << quint8(0)
            << quint32(QMetaType::QStringList) << qint8(0) << quint32(0xFFFFFFFF);
    }
    // Each payload, junk, a truncated copy, an empty array and the two hand-made ones, goes onto
    // the clipboard under the surface's format; Paste must give nothing and leave the three
    // elements.
    for (const QByteArray &bad :
        { QByteArray("junk"), good.left(good.size() / 2), QByteArray(), far, longList }) {
        // The clipboard takes ownership of the mime data.
        auto *mime = new QMimeData;
        mime->setData(TDesignSurface::ClipboardFormat(), bad);
        QGuiApplication::clipboard()->setMimeData(mime);
        QVERIFY(f.surface.Paste().isEmpty());
        QCOMPARE(f.page->ElementCount(), 3);
    }
}

void TestDesignSurface::stackingChangesOnlyStackingOrder()
{
    Fixture f;
    QWidget *cover = f.surface.CreateControl(QStringLiteral("TctShape"), QRect(0, 0, 60, 60));
    // The cover lies over the shape and is hit first at (20, 20).
    QCOMPARE(f.surface.ControlAt(QPoint(20, 20)), cover);
    f.surface.SelectOnly(cover);
    // Sending the cover back lets the shape be hit; bringing it to the front again makes it the
    // last element.
    f.surface.SendToBack();
    QCOMPARE(f.surface.ControlAt(QPoint(20, 20)), f.shape);
    f.surface.SelectOnly(cover);
    f.surface.BringToFront();
    QCOMPARE(f.surface.ControlAt(QPoint(20, 20)), cover);
    QCOMPARE(f.page->Elements().last(), cover);
    // The overlay stays on top of every element.
    QCOMPARE(f.page->children().last(), f.overlay());
}

void TestDesignSurface::everyChangeCanBeUndone()
{
    Fixture f;
    QUndoStack stack;
    // With a stack set, each user change becomes one command: the key move, the drag that selects
    // and moves the label by (20, 20), and the delete of two elements.
    f.surface.SetUndoStack(&stack);
    f.surface.SelectOnly(f.shape);
    f.key(Qt::Key_Right);
    f.drag(QPoint(110, 55), QPoint(130, 75));
    QCOMPARE(f.label->pos(), QPoint(120, 70));
    f.surface.Selection().Replace({ f.shape, f.line });
    QPointer<QWidget> line = f.line;
    QVERIFY(f.surface.DeleteSelected());
    QCOMPARE(f.page->Elements(), (QList<QWidget *> { f.label }));
    QCOMPARE(stack.count(), 3);

    // Undoing the delete brings back the same line object, in its old place in the page's order.
    stack.undo();
    QVERIFY(line);
    QCOMPARE(f.page->Elements(), (QList<QWidget *> { f.shape, f.label, f.line }));
    stack.undo();
    QCOMPARE(f.label->pos(), QPoint(100, 50));
    stack.undo();
    QCOMPARE(f.shape->pos(), QPoint(10, 10));
    // Redo reapplies the one-pixel key move.
    stack.redo();
    QCOMPARE(f.shape->pos(), QPoint(11, 10));
}

void TestDesignSurface::inactiveSurfaceIgnoresInputAndStaysQuiet()
{
    Fixture f;
    f.surface.SelectOnly(f.shape);
    f.surface.SetActive(false);
    QSignalSpy changes(&f.surface, &TDesignSurface::OnChangeSelection);
    QSignalSpy modified(&f.surface, &TDesignSurface::OnModified);
    // These calls go straight to the surface's handlers, not through the overlay.
    f.surface.MousePress(QPoint(110, 55), Qt::LeftButton, {}, QPoint());
    f.surface.MouseRelease(QPoint(110, 55), Qt::LeftButton);
    // An inactive surface reports the key as not handled.
    QVERIFY(!f.surface.KeyPress(Qt::Key_Right, {}));
    QCOMPARE(f.shape->pos(), QPoint(10, 10));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(modified.count(), 0);
}

void TestDesignSurface::handlesFollowElementsMovedElsewhere()
{
    Fixture f;
    // A white page makes the handle's pixels stand out.
    f.page->SetColor(0xFFFFFF);
    f.surface.SelectOnly(f.shape);
    // As the inspector would: straight through the element's own geometry.
    PropertyAccess::WriteReal(f.shape, QStringLiteral("LeftMM"), Units::PixelsToMM(200));
    // Lets the page repaint before it is grabbed.
    QCoreApplication::processEvents();
    const QImage image = f.page->grab().toImage();
    const QRect before = TDesignSurface::HandleRect(QRect(10, 10, 40, 30), 4);
    const QRect after = TDesignSurface::HandleRect(f.shape->geometry(), 4);
    QCOMPARE(f.shape->x(), 200);
    // The handle is drawn at the shape's new corner and no longer at the old one.
    QCOMPARE(image.pixelColor(after.center()), QColor(Qt::black));
    QVERIFY(image.pixelColor(before.center()) != QColor(Qt::black));
}

QTEST_MAIN(TestDesignSurface)
#include "tst_designsurface.moc"
