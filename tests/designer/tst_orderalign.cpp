// The element order dialog (buttons, dragging, F1, cancel) and the alignment
// dialog with the alignment it drives.
#include "designer/aligndialog.h"
#include "designer/designsurface.h"
#include "designer/orderform.h"
#include "elements/ctpage.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

// Drives the element order dialog, the alignment dialog and the design surface's alignment through
// their real widgets, then checks the results. Each slot builds its own TOrderForm, TfAligngDlg or
// TDesignSurface, so no state is shared between cases. The modal entry points EditElementOrder and
// AskAlignment are tested by queueing a zero-delay timer. That timer acts on
// QApplication::activeModalWidget once the dialog's own event loop is running. Data-driven slots
// take their rows from the _data slot of the same name.
class TestOrderAlign : public QObject
{
    Q_OBJECT

private:
    // Names are "0", "1", … so a joined result such as "3 0 1 2 4" reads directly as which
    // original row now sits in each place; n of 0 gives an empty list.
    static QStringList Rows(int n)
    {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QString::number(i);
        return names;
    }

    // The rect is in viewport coordinates, which is what mouse events sent to the viewport expect.
    static QPoint RowCentre(TOrderListBox *list, int row)
    {
        return list->visualItemRect(list->item(row)).center();
    }

private Q_SLOTS:
    void moveButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("selected");
        // Columns: button object name, row selected before the click, expected order and expected
        // current row. btnNext moves the row up and btnPrev moves it down: btnNext on row 2 swaps
        // it with row 1, giving "0 2 1 3 4", and the selection follows to row 1.
        QTest::newRow("top of row 3") << "btnTop" << 3 << "3 0 1 2 4" << 0;
        QTest::newRow("top of row 0") << "btnTop" << 0 << "0 1 2 3 4" << 0;
        QTest::newRow("up from row 2") << "btnNext" << 2 << "0 2 1 3 4" << 1;
        QTest::newRow("up from the first row") << "btnNext" << 0 << "0 1 2 3 4" << 0;
        QTest::newRow("down from row 2") << "btnPrev" << 2 << "0 1 3 2 4" << 3;
        QTest::newRow("down from the last row") << "btnPrev" << 4 << "0 1 2 3 4" << 4;
        QTest::newRow("bottom of row 1") << "btnBottom" << 1 << "0 2 3 4 1" << 4;
        // With a current row of -1 the click must leave both order and selection untouched.
        QTest::newRow("nothing selected") << "btnTop" << -1 << "0 1 2 3 4" << -1;
    }

    void moveButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(QString, order);
        QFETCH(int, selected);
        TOrderForm form;
        form.SetNames(Rows(5));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ListBox()->setCurrentRow(row);
        QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(form.Names().join(QLatin1Char(' ')), order);
        QCOMPARE(form.ListBox()->currentRow(), selected);
        // hasFocus is false while the window is not active, so focus returning to the list is only
        // required when the form is the active window.
        QVERIFY(form.ListBox()->hasFocus() || !form.isActiveWindow());
    }

    void dragging_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<QString>("order");
        // Dropping row 0 onto row 2 puts it at index 2 ("1 2 0 3"). An onto of -1 stands for a
        // point under all four rows, where no drop target is expected and nothing moves.
        QTest::newRow("row 0 onto row 2") << 0 << 2 << "1 2 0 3";
        QTest::newRow("row 3 onto row 1") << 3 << 1 << "0 3 1 2";
        QTest::newRow("onto itself") << 1 << 1 << "0 1 2 3";
        QTest::newRow("below the rows") << 1 << -1 << "0 1 2 3";
    }

    void dragging()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QString, order);
        TOrderForm form;
        form.SetNames(Rows(4));
        // A height of 400 leaves empty space under the four rows for the "below the rows" case.
        form.resize(260, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TOrderListBox *list = form.ListBox();
        QWidget *viewport = list->viewport();
        const QPoint start = RowCentre(list, from);
        // Two pixels above the viewport's bottom edge keeps the point inside the viewport but
        // below every item.
        const QPoint end = onto >= 0 ? RowCentre(list, onto) : QPoint(start.x(), viewport->height() - 2);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QCOMPARE(list->currentRow(), from);
        // The event is built by hand so that it carries the held left button in its buttons state,
        // which makes the list treat the move as a drag.
        QMouseEvent move(
            QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        // The drop target is checked mid-drag, before the release performs the move.
        QCOMPARE(list->DropTarget(), onto);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        QCOMPARE(form.Names().join(QLatin1Char(' ')), order);
        // After a real move the selection follows the moved row to its drop row; no-op cases leave
        // the current row unchecked.
        if (order != QLatin1String("0 1 2 3"))
            QCOMPARE(list->currentRow(), onto);
    }

    void cancelKeepsTheNamesOkTakesTheOrder()
    {
        // Cancel runs first, then OK, each time on a fresh copy of the names.
        for (const bool ok : { false, true }) {
            QStringList names = Rows(3);
            // The lambda moves row 2 to the top and then presses the chosen button; a failing
            // QVERIFY here only returns from the lambda.
            QTimer::singleShot(0, [ok] {
                auto *form = qobject_cast<TOrderForm *>(QApplication::activeModalWidget());
                QVERIFY(form);
                form->ListBox()->setCurrentRow(2);
                form->btnTopClick();
                QTest::mouseClick(form->findChild<QPushButton *>(ok ? "btnOk" : "btnCancel"), Qt::LeftButton);
            });
            // The return value reports OK; the names come back reordered only on OK, so cancel
            // leaves "0 1 2".
            QCOMPARE(EditElementOrder(names), ok);
            QCOMPARE(names.join(QLatin1Char(' ')), ok ? QStringLiteral("2 0 1") : QStringLiteral("0 1 2"));
        }
    }

    void f1OpensTheHelpAndStaysOpen()
    {
        TOrderForm form;
        int asked = 0;
        // The counter proves one help call per F1 press, and the form must stay visible
        // afterwards.
        form.SetHelp([&asked] { ++asked; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(asked, 1);
        QVERIFY(form.isVisible());
    }

    void orderDialogOnlyGrowsInHeight()
    {
        TOrderForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.minimumWidth(), form.width());
        QCOMPARE(form.maximumWidth(), form.width());
        QCOMPARE(form.minimumHeight(), form.height());
        auto *bottom = form.findChild<QPushButton *>("btnBottom");
        auto *prev = form.findChild<QPushButton *>("btnPrev");
        // These checks fix the button layout: buttons are 75 wide and 33 pixels separate the tops
        // of btnPrev and btnBottom. btnBottom's top sits 15 + 25 pixels above the form's bottom
        // edge.
        QCOMPARE(bottom->width(), 75);
        QCOMPARE(bottom->y() - prev->y(), 33);
        QCOMPARE(bottom->y(), form.height() - 15 - 25);
    }

    void alignmentDialogStartsAtKeepEachTime()
    {
        // Even after SetModes(3, 4), both modes read 0 once shown, and again after a hide and
        // show, so every show resets the choice.
        TfAligngDlg dialog;
        dialog.SetModes(3, 4);
        dialog.show();
        QCOMPARE(dialog.HorizontalMode(), 0);
        QCOMPARE(dialog.VerticalMode(), 0);
        // The radio's name ends in the mode it selects: HRadioGroup_2 gives HorizontalMode 2.
        dialog.findChild<QRadioButton *>("HRadioGroup_2")->click();
        dialog.findChild<QRadioButton *>("VRadioGroup_5")->click();
        QCOMPARE(dialog.HorizontalMode(), 2);
        QCOMPARE(dialog.VerticalMode(), 5);
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.HorizontalMode(), 0);
    }

    void askAlignmentAnswers()
    {
        for (const bool ok : { true, false }) {
            QTimer::singleShot(0, [ok] {
                auto *dialog = qobject_cast<TfAligngDlg *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->findChild<QRadioButton *>("HRadioGroup_4")->click();
                QTest::mouseClick(
                    dialog->findChild<QPushButton *>(ok ? "btnAlign" : "btnCancel"), Qt::LeftButton);
            });
            // On OK, h is 4 because only the horizontal group was changed, and v is 0 because the
            // vertical group starts at 0; on cancel h and v are not checked.
            int h = -1, v = -1;
            QCOMPARE(AskAlignment(nullptr, &h, &v), ok);
            if (ok) {
                QCOMPARE(h, 4);
                QCOMPARE(v, 0);
            }
        }
    }

    // Both axes of one alignment are one change of the page.
    void alignIsOneChange()
    {
        TctPage page;
        page.resize(800, 1000);
        TDesignSurface surface;
        surface.SetDesignControl(&page);
        surface.SetActive(true);
        QUndoStack stack;
        surface.SetUndoStack(&stack);
        // a spans x 100–140 and b is 21 wide at (30, 50).
        auto *a = surface.CreateControl(QStringLiteral("TctEdit"), QRect(100, 10, 40, 20));
        auto *b = surface.CreateControl(QStringLiteral("TctEdit"), QRect(30, 50, 21, 20));
        surface.Selection().Replace({ a, b });
        QSignalSpy modified(&surface, &TDesignSurface::OnModified);
        // One call moves b on both axes to (110, 10) while a keeps its place. It must give exactly
        // one undo entry and one OnModified signal.
        surface.Align(2, 1);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(a->geometry().topLeft(), QPoint(100, 10));
        QCOMPARE(b->geometry().topLeft(), QPoint(110, 10));
        // Align(0, 0) must add no undo entry.
        surface.Align(0, 0);
        QCOMPARE(stack.count(), 1);
        // A single undo restores both of b's coordinates.
        stack.undo();
        QCOMPARE(b->geometry().topLeft(), QPoint(30, 50));
    }
};

QTEST_MAIN(TestOrderAlign)
#include "tst_orderalign.moc"
