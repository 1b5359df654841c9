// Zoom in the main window: the same mouse edits at any zoom save the same
// bytes as at 100 %; the shortcuts, the zoom box and "По ширине страницы"
// zoom every page; zoom is neither an edit nor part of the file.
#include "filecommandsfixture.h"

#include "app/mainactions.h"
#include "app/zoomcommands.h"
#include "designer/designsurface.h"
#include "designer/pagezoomview.h"
#include "designer/surfaceoverlay.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>

#include <cmath>

namespace {
// Matched against each element tool action's data(); EditAndSave triggers the action carrying it
// to arm the edit-field tool.
constexpr int EditTag = 110;
const QString TwoPages = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");

// Reads the whole file, or gives an empty array when it cannot be opened; the byte test also
// checks that the bytes are not empty, so two failed reads cannot pass as equal.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mouse as the user holds it over a page shown at some zoom: a page
// point is pressed at the first screen pixel that lies on it.
struct PageMouse
{
    TfrmTemplEditor *editor;

    // At 100 % events go straight to the surface's overlay; at any other zoom they go to the zoom
    // view's viewport, the widget the user sees.
    QWidget *target() const
    {
        return editor->Zoom() == 100 ? editor->Surface()->Overlay() : editor->ZoomView()->viewport();
    }
    // Scales a page point to screen pixels and rounds up; the 1e-9 keeps an exact product from
    // being pushed up a pixel by float error. At 150 % page x 40 gives 60.0, so 60, while page x
    // 41 gives 61.5, so 62; at 50 % page x 41 gives 20.5, so 21.
    QPoint at(const QPoint &page) const
    {
        const double z = editor->Zoom() / 100.0;
        return QPoint(int(std::ceil(page.x() * z - 1e-9)), int(std::ceil(page.y() * z - 1e-9)));
    }
    // The offset is in page pixels and is scaled by the zoom, QPoint's multiplication rounding
    // each coordinate: (30, 16) at 150 % becomes (45, 24). The halfway move gives the surface
    // motion before the final position.
    void drag(const QPoint &from, const QPoint &by) const
    {
        const QPoint start = at(from);
        const QPoint end = start + by * (editor->Zoom() / 100.0);
        QTest::mousePress(target(), Qt::LeftButton, {}, start);
        QTest::mouseMove(target(), start + (end - start) / 2);
        QTest::mouseMove(target(), end);
        QTest::mouseRelease(target(), Qt::LeftButton, {}, end);
    }
};
} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sameMouseEditsSaveTheSameBytes_data();
    void sameMouseEditsSaveTheSameBytes();
    void shortcutsAndBoxZoomEveryPage();
    void typedZoomIsReadOrPutBack_data();
    void typedZoomIsReadOrPutBack();
    void pageWidthAndNewPagesTakeTheZoom();

private:
    // Inserts an edit field by dragging its frame, moves it, sizes it by its
    // bottom right handle, and saves; returns the field's rectangle.
    QRect EditAndSave(int zoom, const QString &path);
    TZoomCommands *Zoom() { return w.window->findChild<TZoomCommands *>(); }
    TMainActions &Actions() { return w.window->Actions(); }

    // Holds the settings and both saved files for the whole run.
    QTemporaryDir dir;
    TScriptedWindow w;
    // Element count of the current editor just before the insert in the latest EditAndSave, read
    // back by the byte test.
    int countBefore = 0;
};

void TestZoom::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TestZoom::init()
{
    w = TScriptedWindow();
    w.Create();
    QVERIFY(Zoom());
    QVERIFY(w.Doc().CurrentEditor());
}

void TestZoom::cleanup()
{
    w.window->Doc().SetSaved();
    w.window.reset();
}

QRect TestZoom::EditAndSave(int zoom, const QString &path)
{
    // The same teardown as cleanup: each call builds a fresh window, so the 100 % run and the
    // zoomed run share no state.
    w.window->Doc().SetSaved();
    w.window.reset();
    w = TScriptedWindow();
    w.Create();
    // A template of its own: a new one would get a new identifier each time.
    if (!w.commands->LoadXML(TwoPages))
        return {};
    // Handles pending events from the load before zoom and scroll positions are set.
    QCoreApplication::processEvents();
    // Without snapping every pixel of the mouse shows in the file.
    if (Actions().ConturGridAction->isChecked())
        Actions().ConturGridAction->trigger();
    // The zoom is set before the scroll bars are reset and before any mouse event, so PageMouse
    // works with the final zoom.
    Zoom()->SetZoom(zoom);
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    // With both scroll bars at 0 the page's top left is at the target's origin, which
    // PageMouse::at assumes.
    editor->DesignPanel()->horizontalScrollBar()->setValue(0);
    editor->DesignPanel()->verticalScrollBar()->setValue(0);
    const PageMouse mouse { editor };
    countBefore = int(editor->Elements().size());

    // Triggers every element tool action tagged EditTag.
    for (QAction *tool : Actions().elementToolActions)
        if (tool->data().toInt() == EditTag)
            tool->trigger();
    // Inserts a field over page (40, 60) to (140, 84); any element count other than one more
    // returns an empty rectangle, which fails the caller's checks.
    mouse.drag(QPoint(40, 60), QPoint(100, 24));
    if (editor->Elements().size() != countBefore + 1)
        return {};
    // The new field is taken to be the editor's last element.
    QWidget *field = editor->Elements().constLast();
    // Grabbing the field's centre and dragging by (30, 16) moves its top left from (40, 60) to
    // (70, 76).
    mouse.drag(field->geometry().center(), QPoint(30, 16));
    const QRect moved = field->geometry();
    // Top left plus the full size is one pixel past the bottom right corner, where the bottom
    // right handle is grabbed; dragging it by (20, 10) grows the field.
    mouse.drag(moved.topLeft() + QPoint(moved.width(), moved.height()), QPoint(20, 10));
    if (!w.commands->SaveXML(path))
        return {};
    // In page pixels, so it is the same at every zoom when the mouse maps correctly.
    return field->geometry();
}

void TestZoom::sameMouseEditsSaveTheSameBytes_data()
{
    QTest::addColumn<int>("zoom");
    // Zooms above and below 100 %; at 150 % and 50 % page points can fall between screen pixels
    // and must round back to the same page pixels.
    QTest::newRow("200 %") << 200;
    QTest::newRow("150 %") << 150;
    QTest::newRow("400 %") << 400;
    QTest::newRow("50 %") << 50;
}

void TestZoom::sameMouseEditsSaveTheSameBytes()
{
    QFETCH(int, zoom);
    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    const QString zoomed = dir.filePath(QStringLiteral("zoomed.xml"));
    // The 100 % run writes the reference file.
    const QRect atHundred = EditAndSave(100, plain);
    // Inserted over (40, 60)-(140, 84), moved by (30, 16), sized by (20, 10).
    QCOMPARE(atHundred.topLeft(), QPoint(70, 76));
    QCOMPARE(w.Doc().CurrentEditor()->Elements().size(), 1 + countBefore);
    // At least the inserted size plus the sizing drag: 100 + 20 wide and 24 + 10 high.
    QVERIFY(atHundred.width() >= 120 && atHundred.height() >= 34);
    QCOMPARE(EditAndSave(zoom, zoomed), atHundred);
    // Proves the second run really ran zoomed, so equal bytes cannot come from two 100 % runs.
    QCOMPARE(w.Doc().CurrentEditor()->Zoom(), zoom);
    QCOMPARE(Bytes(zoomed), Bytes(plain));
    QVERIFY(!Bytes(plain).isEmpty());
}

void TestZoom::shortcutsAndBoxZoomEveryPage()
{
    QVERIFY(w.commands->LoadXML(TwoPages));
    QCoreApplication::processEvents();
    QCOMPARE(w.Doc().PageEditors().size(), 2);
    // Undo index before any zooming, compared again at the end.
    const int undoIndex = w.Doc().UndoStack()->index();
    // Sends Ctrl plus the key to the window and returns the current editor's zoom.
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(w.window->windowHandle(), k, Qt::ControlModifier);
        return w.Doc().CurrentEditor()->Zoom();
    };
    // Ctrl+Plus and Ctrl+= both step up by 25 from 100; Ctrl+Minus steps down, to 75 below 100;
    // Ctrl+0 returns to 100.
    QCOMPARE(key(Qt::Key_Plus), 125);
    QCOMPARE(key(Qt::Key_Equal), 150);
    QCOMPARE(key(Qt::Key_Minus), 125);
    QCOMPARE(key(Qt::Key_Minus), 100);
    QCOMPARE(key(Qt::Key_Minus), 75);
    QCOMPARE(key(Qt::Key_0), 100);

    QComboBox *box = Zoom()->ZoomBox();
    box->setCurrentIndex(box->findText(QStringLiteral("300 %")));
    // QComboBox emits activated only on a user's choice, not on setCurrentIndex, so the test emits
    // it itself.
    Q_EMIT box->activated(box->currentIndex());
    // The box sets every page editor, not only the current one.
    for (TfrmTemplEditor *editor : w.Doc().PageEditors())
        QCOMPARE(editor->Zoom(), 300);
    // From 300 the next step up is 400, the top: a second press stays at 400 and zoom in is
    // disabled.
    QCOMPARE(key(Qt::Key_Plus), 400);
    QCOMPARE(key(Qt::Key_Plus), 400);
    QVERIFY(!Zoom()->ZoomInAction()->isEnabled());
    QCOMPARE(box->currentText(), QStringLiteral("400 %"));

    // A view only: nothing to undo, nothing to save.
    QCOMPARE(w.Doc().UndoStack()->index(), undoIndex);
    QVERIFY(!w.Doc().IsModified());
}

void TestZoom::typedZoomIsReadOrPutBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("shown");
    // Text is trimmed and may end in a percent sign; values are clamped to 25..400, unreadable or
    // empty text puts back the current 200, and a decimal comma rounds to a whole percent, 150,5
    // to 151.
    QTest::newRow("bare number") << "180" << 180 << "180 %";
    QTest::newRow("with percent sign") << " 60% " << 60 << "60 %";
    QTest::newRow("above the limit") << "1000 %" << 400 << "400 %";
    QTest::newRow("below the limit") << "0" << 25 << "25 %";
    QTest::newRow("not a number") << "крупно" << 200 << "200 %";
    QTest::newRow("empty") << "" << 200 << "200 %";
    QTest::newRow("decimal comma, to a whole percent") << "150,5" << 151 << "151 %";
}

void TestZoom::typedZoomIsReadOrPutBack()
{
    QFETCH(QString, typed);
    QFETCH(int, zoom);
    QFETCH(QString, shown);
    // A known zoom for the put-back rows to return to.
    Zoom()->SetZoom(200);
    QLineEdit *edit = Zoom()->ZoomBox()->lineEdit();
    edit->setText(typed);
    // setText does not emit editingFinished, so the test emits it.
    Q_EMIT edit->editingFinished();
    QCOMPARE(Zoom()->Zoom(), zoom);
    QCOMPARE(w.Doc().CurrentEditor()->Zoom(), zoom);
    QCOMPARE(Zoom()->ZoomBox()->currentText(), shown);
}

void TestZoom::pageWidthAndNewPagesTakeTheZoom()
{
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    Zoom()->PageWidthAction()->trigger();
    // Page width sets the editor's own fit value; the next check keeps that from being a trivial
    // 100.
    QCOMPARE(editor->Zoom(), editor->PageWidthZoom());
    QVERIFY(editor->Zoom() != 100);
    // The zoomed page is no wider than the scroll area's viewport.
    QVERIFY(editor->ZoomView()->width() <= editor->DesignPanel()->viewport()->width());
    // Set before loading, so the new pages must take the zoom already chosen.
    Zoom()->SetZoom(200);
    QVERIFY(w.commands->LoadXML(TwoPages));
    QCoreApplication::processEvents();
    for (TfrmTemplEditor *page : w.Doc().PageEditors())
        QCOMPARE(page->Zoom(), 200);
    QCOMPARE(Zoom()->ZoomBox()->currentText(), QStringLiteral("200 %"));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
