// Zoom of a page editor: the page drawn through a scaled view while its
// elements keep their page pixels; the mouse lands on whole page pixels,
// rulers and handles sit where the zoomed elements are, keys still reach the
// surface, and 100 % gives the page back to the canvas.
#include "recordinghost.h"

#include "designer/designsurface.h"
#include "designer/pagezoomview.h"
#include "designer/surfaceoverlay.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"
#include "elements/ctpanel.h"
#include "elements/units.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Each test builds its own editor, so no zoom, scroll or selection carries over between data rows.
// The one element starts at (100, 100) and is 80 x 20 page pixels, and every drag row aims at it.
struct Fixture
{
    // ppi is the first member. The 96 ppi scope is therefore in force before the editor measures
    // the page, and it is destroyed last, because members go in reverse order.
    Fixture()
        : ppi(96)
    {
        window.resize(1000, 800);
        editor = TfrmTemplEditor::Create(&host, &window);
        editor->SetPageGeometry(0xFFFFFF, TPageFormat { 297, 210, 10, 10, 10, 10, true });
        editor->setGeometry(0, 0, 1000, 800);
        editor->show();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("test window was not exposed");
        element = editor->CreateElement(1, QStringLiteral("Label1"), 100, 100, 80, 20);
    }

    // The zoomed page shown from its top left corner, whatever the anchor scrolled.
    void zoom(int percent)
    {
        editor->SetZoom(percent);
        // The rows give view points as a page pixel times the zoom, for example page 110 at 200 %
        // is view 220. That holds only with both bars back at 0.
        editor->DesignPanel()->horizontalScrollBar()->setValue(0);
        editor->DesignPanel()->verticalScrollBar()->setValue(0);
    }
    QWidget *target() const
    {
        TPageZoomView *view = editor->ZoomView();
        // target() is asked again for every event, so each event goes to the widget that shows the
        // page at that moment. That is the overlay at 100 %, where the page sits on the canvas,
        // and the zoom view's viewport otherwise.
        return editor->Zoom() == 100 ? editor->Surface()->Overlay() : view->viewport();
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(target(), Qt::LeftButton, {}, from);
        QTest::mouseMove(target(), from + (to - from) / 2);
        QTest::mouseMove(target(), to);
        QTest::mouseRelease(target(), Qt::LeftButton, {}, to);
    }

    Units::ScopedPpi ppi;
    // host is declared before window, so it is destroyed after the window and with it the editor,
    // which was given its address.
    RecordingHost host;
    QWidget window;
    TfrmTemplEditor *editor = nullptr;
    QWidget *element = nullptr;
};

} // namespace

class TestPageZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomStepsAndLimits_data();
    void zoomStepsAndLimits();
    void dragMovesByWholePagePixels_data();
    void dragMovesByWholePagePixels();
    void rulersAndHandlesFollowTheZoom();
    void handlesKeepTheirScreenSizeBelowHundred_data();
    void handlesKeepTheirScreenSizeBelowHundred();
    void keysReachTheSurfaceWhenZoomed();
    void controlWheelZoomsPlainWheelDoesNot();
    void hundredPercentGivesThePageBack();
    void pageWidthZoomFitsThePanel();
};

// One step from 100 moves by 25, but two steps from 150 reach 300, so the rungs above 150 are
// wider. A start between rungs, such as 87, goes to the next rung in the step's direction: 100 up,
// 75 down.
void TestPageZoom::zoomStepsAndLimits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    QTest::newRow("one up from 100") << 100 << 1 << 125;
    QTest::newRow("one down from 100") << 100 << -1 << 75;
    QTest::newRow("two up from 150") << 150 << 2 << 300;
    QTest::newRow("up stops at 400") << 300 << 3 << 400;
    QTest::newRow("down stops at 25") << 33 << -4 << 25;
    QTest::newRow("odd value steps to the next") << 87 << 1 << 100;
    QTest::newRow("odd value steps down") << 87 << -1 << 75;
    // With zero steps StepZoom only clamps: 5 becomes 25 and 900 becomes 400.
    QTest::newRow("below the limit is clamped first") << 5 << 0 << 25;
    QTest::newRow("above the limit is clamped first") << 900 << 0 << 400;
}

void TestPageZoom::zoomStepsAndLimits()
{
    QFETCH(int, from);
    QFETCH(int, steps);
    QFETCH(int, expected);
    // The step arithmetic is checked first without an editor. The same row then shows that SetZoom
    // clamps but does not snap to a rung, so 87 stays 87 and 5 becomes 25.
    QCOMPARE(TfrmTemplEditor::StepZoom(from, steps), expected);

    Fixture f;
    f.editor->SetZoom(from);
    QCOMPARE(f.editor->Zoom(), qBound(TfrmTemplEditor::MinZoom, from, TfrmTemplEditor::MaxZoom));
}

// A point's page pixel is its view coordinate divided by the zoom and rounded down. The element
// moves by the difference between the page pixels of press and release.
void TestPageZoom::dragMovesByWholePagePixels_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("from"); // view pixels
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("moved"); // element's new top left, page pixels

    // 200 %: view (243, 231) lies on page pixel (121, 115), so the press on
    // (110, 105) moves by (11, 10), never by the half pixel.
    QTest::newRow("200 %") << 200 << QPoint(220, 210) << QPoint(243, 231) << QPoint(111, 110);
    // At 150 % the press (165, 158) is page (110, 105.3), taken as (110, 105). The release (180,
    // 180) is page (120, 120). The move is (10, 15), which puts the corner at (110, 115).
    QTest::newRow("150 %") << 150 << QPoint(165, 158) << QPoint(180, 180) << QPoint(110, 115);
    // 67 %: the view's inverse scale turns view 134 into page 199.99999999999997,
    // which must still be page pixel 200.
    QTest::newRow("67 %") << 67 << QPoint(74, 71) << QPoint(134, 134) << QPoint(190, 195);
    // At 400 % the press is page (100.25, 100.75), the element's very corner. The release (447,
    // 411) is page (111.75, 102.75), so the move is (11, 2).
    QTest::newRow("400 %") << 400 << QPoint(401, 403) << QPoint(447, 411) << QPoint(111, 102);
    // At 25 % one view pixel is four page pixels: (28, 27) becomes (112, 108) and (38, 37) becomes
    // (152, 148), a move of (40, 40).
    QTest::newRow("25 %") << 25 << QPoint(28, 27) << QPoint(38, 37) << QPoint(140, 140);
    QTest::newRow("100 %") << 100 << QPoint(110, 105) << QPoint(121, 115) << QPoint(111, 110);
}

void TestPageZoom::dragMovesByWholePagePixels()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, moved);
    Fixture f;
    f.zoom(zoom);
    f.drag(from, to);
    QCOMPARE(f.element->geometry(), QRect(moved, QSize(80, 20)));
    // The press also selects the dragged element, and it must be the only selected item.
    QCOMPARE(f.editor->Surface()->Selection().Items(), QList<QWidget *> { f.element });
}

void TestPageZoom::rulersAndHandlesFollowTheZoom()
{
    Fixture f;
    // This spacing is read at 100 %, before zooming, so it is the unzoomed value that the 200 %
    // spacing is compared with.
    const double spacing = f.editor->HorizontalRuler()->TickSpacing();
    f.zoom(200);
    f.editor->SelectElement(f.element);
    QTRY_VERIFY(f.editor->ZoomView()->isVisible());

    // A ruler's pixel c lies over pixel c - 1 of the design panel.
    TPageZoomView *view = f.editor->ZoomView();
    QWidget *panel = f.editor->DesignPanel()->viewport();
    // This is the element's top left as drawn, in the design panel viewport's coordinates, where
    // the ruler positions are measured.
    const QPoint shown = view->mapTo(panel, view->ViewPoint(f.element->pos()));
    TctPanel *horz = f.editor->HorizontalRuler();
    TctPanel *vert = f.editor->VerticalRuler();
    // The marked side stays in page pixels (element x = 100), while the ruler's screen positions
    // are scaled.
    QCOMPARE(horz->ObjectSide(), 100); // page pixels, as the status texts
    QCOMPARE(horz->ScreenPos(horz->ObjectSide()) - 1, shown.x());
    // The element's far edge is 80 page pixels further on, which is 160 screen pixels at 200 %.
    QCOMPARE(horz->ScreenPos(horz->ObjectSide() + horz->ObjectSize()) - 1, shown.x() + 160);
    QCOMPARE(vert->ScreenPos(vert->ObjectSide()) - 1, shown.y());
    QCOMPARE(horz->TickSpacing(), spacing * 2);
    QCOMPARE(horz->ScreenPos(horz->PageSize()) - horz->ScreenPos(0), 2 * f.editor->Page()->width());

    // The bottom right handle is painted at twice its page place and grabbed there.
    const QRect handle = TDesignSurface::HandleRect(f.element->geometry(), 4);
    // At 200 % a page pixel c covers view pixels 2c and 2c + 1. Adding (1, 1) therefore stays in
    // the same page pixel, because (2c + 1) / 2 rounds down to c.
    const QPoint handleCentre = view->ViewPoint(handle.center()) + QPoint(1, 1);
    const QImage shot = view->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(handleCentre), TSurfaceOverlay::HandleColor());
    // A point 6 page pixels past the centre lies outside the usual 5-pixel handle, which reaches
    // only 2 pixels from its centre.
    QVERIFY(
        shot.pixelColor(view->ViewPoint(handle.center() + QPoint(6, 6))) != TSurfaceOverlay::HandleColor());
    // The handle is dragged (40, 20) view pixels, which is (20, 10) page pixels. The size grows
    // from 80 x 20 to 100 x 30 while the top left stays at (100, 100).
    f.drag(handleCentre, handleCentre + QPoint(40, 20));
    QCOMPARE(f.element->geometry(), QRect(100, 100, 100, 30));
}

// The handle size in page pixels is the usual 5 screen pixels divided by the zoom: 500 / 25 = 20,
// 500 / 50 = 10, and 500 / 75 ≈ 6.7, held as 7. At 200 % it stays 5.
void TestPageZoom::handlesKeepTheirScreenSizeBelowHundred_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("size"); // page pixels
    QTest::newRow("25 %") << 25 << 20;
    QTest::newRow("50 %") << 50 << 10;
    QTest::newRow("75 %") << 75 << 7;
    QTest::newRow("200 % keeps the usual") << 200 << 5;
}

void TestPageZoom::handlesKeepTheirScreenSizeBelowHundred()
{
    QFETCH(int, zoom);
    QFETCH(int, size);
    Fixture f;
    f.zoom(zoom);
    QCOMPARE(f.editor->Surface()->HandleSize(), size);
    // Tall enough that its corner and side handles do not overlap at 25 %.
    QWidget *shape = f.editor->CreateElement(6, QStringLiteral("Shape1"), 200, 200, 120, 80);
    f.editor->SelectElement(shape);
    TPageZoomView *view = f.editor->ZoomView();
    const QRect handle = TDesignSurface::HandleRect(shape->geometry(), 4, size);
    // bottomRight() of a QRect lies one pixel inside its edge, so (1, 1) is added to reach the far
    // edge of the last page pixel.
    const QRect onScreen(
        view->ViewPoint(handle.topLeft()), view->ViewPoint(handle.bottomRight() + QPoint(1, 1)));
    // The drawn handle must be at least 5 screen pixels wide at every zoom. For example, 7 page
    // pixels at 75 % make 5.25.
    QVERIFY2(onScreen.width() >= 5, qPrintable(QString::number(onScreen.width())));
    const QImage shot = view->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(onScreen.center()), TSurfaceOverlay::HandleColor());
    // Grabbed anywhere on what is drawn, not only on its middle page pixel.
    const QPoint grab = onScreen.topLeft() + QPoint(1, 1);
    QCOMPARE(
        f.editor->Surface()->HandleAt(QPoint(int(grab.x() * 100 / zoom), int(grab.y() * 100 / zoom))), 4);
    // The drag is horizontal only, so the height must not change.
    f.drag(grab, grab + QPoint(20, 0));
    QCOMPARE(shape->height(), 80);
    // 20 screen pixels are 20 / zoom page pixels, give or take the one cut off.
    QVERIFY2(
        qAbs(shape->width() - (120 + 20 * 100.0 / zoom)) < 1.0, qPrintable(QString::number(shape->width())));

    f.zoom(100);
    QCOMPARE(f.editor->Surface()->HandleSize(), TDesignSurface::DefaultHandleSize);
}

// At 200 % the view point (220, 210) is page (110, 105), which is on the element, so the click
// selects it.
void TestPageZoom::keysReachTheSurfaceWhenZoomed()
{
    Fixture f;
    f.zoom(200);
    QTest::mouseClick(f.target(), Qt::LeftButton, {}, QPoint(220, 210));
    // The keys are sent to the zoom view, and the surface must still receive them. Right moves the
    // element one page pixel and Shift+Down adds one to its height, giving (101, 100, 80, 21).
    QTest::keyClick(f.editor->ZoomView(), Qt::Key_Right);
    QTest::keyClick(f.editor->ZoomView(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.element->geometry(), QRect(101, 100, 80, 21));
    // Tab steps to the next element instead of leaving the page.
    QWidget *second = f.editor->CreateElement(1, QStringLiteral("Label2"), 300, 100, 80, 20);
    QTest::keyClick(f.editor->ZoomView(), Qt::Key_Tab);
    QCOMPARE(f.editor->Surface()->Selection().Items(), QList<QWidget *> { second });
    QVERIFY(f.editor->Surface()->Overlay()->hasFocus());
}

void TestPageZoom::controlWheelZoomsPlainWheelDoesNot()
{
    Fixture f;
    QSignalSpy changed(f.editor, &TfrmTemplEditor::ZoomChanged);
    // The lambda builds the event with angleDelta (0, delta) at the widget's centre and sends it
    // with sendEvent. The zoom has therefore already changed when the lambda returns.
    const auto wheel = [&](QWidget *at, Qt::KeyboardModifiers modifiers, int delta) {
        const QPoint pos = at->rect().center();
        QWheelEvent event(pos, at->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(at, &event);
    };
    wheel(f.editor->Surface()->Overlay(), Qt::ControlModifier, 120);
    QCOMPARE(f.editor->Zoom(), 125);
    // Fine steps add up to a notch.
    wheel(f.editor->ZoomView()->viewport(), Qt::ControlModifier, -60);
    QCOMPARE(f.editor->Zoom(), 125);
    wheel(f.editor->ZoomView()->viewport(), Qt::ControlModifier, -60);
    QCOMPARE(f.editor->Zoom(), 100);
    wheel(f.editor->Surface()->Overlay(), {}, 120);
    QCOMPARE(f.editor->Zoom(), 100);
    // Only the two real changes are signalled. The half notch and the wheel without Control emit
    // nothing.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 100);
}

void TestPageZoom::hundredPercentGivesThePageBack()
{
    Fixture f;
    QWidget *canvas = f.editor->Page()->parentWidget();
    f.zoom(300);
    // At 300 % the page has a different parent, and the zoom view serves as the page view.
    QVERIFY(f.editor->Page()->parentWidget() != canvas);
    QCOMPARE(f.editor->PageView(), f.editor->ZoomView());
    // Dx is 11 at both zooms: the page's x of 10 plus the one pixel by which the rulers are offset
    // from the panel.
    QCOMPARE(f.editor->HorizontalRuler()->Dx(), 11);
    f.zoom(100);
    QCOMPARE(f.editor->Page()->parentWidget(), canvas);
    QCOMPARE(f.editor->Page()->pos(), QPoint(10, 10));
    QVERIFY(f.editor->Page()->isVisible());
    QVERIFY(!f.editor->ZoomView()->isVisible());
    QCOMPARE(f.editor->HorizontalRuler()->Zoom(), 1.0);
    QCOMPARE(f.editor->HorizontalRuler()->Dx(), 11);
    // The canvas is the page plus 10 pixels on every side, for example 10 + 794 + 10 wide.
    QCOMPARE(
        canvas->size(), QSize(10 + f.editor->Page()->width() + 10, 10 + f.editor->Page()->height() + 10));
    // The mouse goes through the overlay again. A move of (20, 20) screen pixels takes the corner
    // from (100, 100) to (120, 120).
    f.drag(QPoint(110, 105), QPoint(130, 125));
    QCOMPARE(f.element->pos(), QPoint(120, 120));
}

void TestPageZoom::pageWidthZoomFitsThePanel()
{
    Fixture f;
    const int room = f.editor->DesignPanel()->viewport()->width() - 20;
    const int fit = f.editor->PageWidthZoom();
    // Integer division rounds the fit down, so the zoomed page is never wider than the room.
    QCOMPARE(fit, room * 100 / f.editor->Page()->width());
    f.editor->SetZoom(fit);
    QVERIFY(f.editor->ZoomView()->width() <= room);
    // Rounding down loses less than one percent, which is under width / 100 pixels; the extra 1
    // allows for rounding of the view width. For a 794-pixel page the view must be wider than room
    // - 8.
    QVERIFY(f.editor->ZoomView()->width() > room - f.editor->Page()->width() / 100 - 1);
}

QTEST_MAIN(TestPageZoom)
#include "tst_pagezoom.moc"
