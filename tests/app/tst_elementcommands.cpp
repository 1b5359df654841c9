// The editing commands of the main window and the template's history: each
// gesture is one undo step that restores geometry, stacking and the saved
// file exactly; the modified state follows the history.
#include "filecommandsfixture.h"

#include "app/elementcommands.h"
#include "app/pagecommands.h"
#include "app/propertygrid.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QUndoStack>

namespace {
// Matched against each tool action's data in Insert. In these tests the edit tool's elements are
// named ctEdit… and the label tool's ctLabel….
enum Tag { EditTag = 110, LabelTag = 160 };
}

class TestElementCommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settings;
    TScriptedWindow w;
    TElementCommands *commands = nullptr;

    // These helpers look everything up through the current document on each call, because init
    // replaces the window for every test.
    TfrmTemplEditor *Editor() { return w.Doc().CurrentEditor(); }
    TDesignSurface *Surface() { return Editor()->Surface(); }
    TMainActions &Actions() { return w.window->Actions(); }
    QUndoStack *Stack() { return w.Doc().UndoStack(); }

    // The user's own insertion: a tool, then a click on the page.
    QWidget *Insert(int tag, const QPoint &at)
    {
        for (QAction *tool : Actions().elementToolActions)
            if (tool->data().toInt() == tag)
                tool->trigger();
        const int before = Editor()->Page()->ElementCount();
        Surface()->MousePress(at, Qt::LeftButton, Qt::NoModifier, at);
        Surface()->MouseRelease(at, Qt::LeftButton);
        const QList<QWidget *> elements = Editor()->Elements();
        return elements.size() > before ? elements.constLast() : nullptr;
    }

    // As the user does it: the enabled states are refreshed first.
    void Trigger(QAction *action)
    {
        QCoreApplication::processEvents();
        action->trigger();
    }

    QWidget *Element(const QString &name)
    {
        for (QWidget *e : Editor()->Elements())
            if (e->objectName() == name)
                return e;
        return nullptr;
    }

    // The selection is replaced with the named elements. A name that is not found adds a null
    // entry.
    void Select(const QStringList &names)
    {
        QList<QWidget *> controls;
        for (const QString &name : names)
            controls.append(Element(name));
        Surface()->Selection().Replace(controls);
    }

    // Everything an edit may change on the page: order, rectangles, stacking and locks.
    QString PageState()
    {
        QStringList parts;
        const QObjectList children = Editor()->Page()->children();
        for (QWidget *e : Editor()->Elements()) {
            const QRect r = e->geometry();
            parts << QStringLiteral("%1 %2,%3 %4x%5 z%6 l%7")
                         .arg(e->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(children.indexOf(e))
                         .arg(Surface()->LockFlags(e));
        }
        parts << QStringLiteral("colour %1 grid %2")
                     .arg(Editor()->Page()->Color())
                     .arg(Editor()->Page()->GridSize());
        return parts.join(QLatin1Char('|'));
    }

    // Saving through the commands also sets the clean point that a later undo must return to. A
    // failed save gives empty bytes.
    QByteArray SavedBytes(const QString &name)
    {
        const QString path = settings.filePath(name);
        if (!w.commands->SaveXML(path))
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each name performs one user gesture. The test expects every gesture, however many events it
    // takes, to add exactly one undo step.
    void Gesture(const QString &gesture)
    {
        if (gesture == QLatin1String("drag")) {
            // The drag is a press at the centre, two moves and a release, 40 right and 30 down in
            // all.
            const QPoint from = Element(QStringLiteral("ctEdit1"))->geometry().center();
            Surface()->MousePress(from, Qt::LeftButton, Qt::NoModifier, from);
            Surface()->MouseMove(from + QPoint(20, 10), Qt::NoModifier);
            Surface()->MouseMove(from + QPoint(40, 30), Qt::NoModifier);
            Surface()->MouseRelease(from + QPoint(40, 30), Qt::LeftButton);
        } else if (gesture == QLatin1String("nudges")) {
            // Six key presses over two elements, which must still make a single step.
            Select({ QStringLiteral("ctEdit1"), QStringLiteral("ctLabel1") });
            for (int i = 0; i < 5; ++i)
                Surface()->KeyPress(Qt::Key_Right, Qt::NoModifier);
            Surface()->KeyPress(Qt::Key_Down, Qt::NoModifier);
        } else if (gesture == QLatin1String("insert")) {
            QVERIFY(Insert(LabelTag, QPoint(300, 400)));
        } else if (gesture == QLatin1String("delete")) {
            Select({ QStringLiteral("ctLabel1") });
            Trigger(Actions().acDelete);
        } else if (gesture == QLatin1String("delete group")) {
            Trigger(Actions().acSelectAll);
            // Answers the group-delete question with Yes.
            w.answers = { mrYes };
            Trigger(Actions().acDelete);
        } else if (gesture == QLatin1String("cut")) {
            Select({ QStringLiteral("ctEdit2") });
            Trigger(Actions().AcCut);
        } else if (gesture == QLatin1String("paste")) {
            // Copy alone adds no step, so only the paste counts.
            Select({ QStringLiteral("ctEdit2") });
            Trigger(Actions().acCopy);
            Trigger(Actions().acPaste);
        } else if (gesture == QLatin1String("align")) {
            // Stands in for the alignment dialog, returning true with the choices 1 and 3.
            commands->SetAlignmentAsker([](int *h, int *v) {
                *h = 1;
                *v = 3;
                return true;
            });
            Trigger(Actions().acSelectAll);
            Trigger(Actions().acAlign);
        } else if (gesture == QLatin1String("snap")) {
            Trigger(Actions().acSelectAll);
            Trigger(Actions().acSnapToGrid);
        } else if (gesture == QLatin1String("front")) {
            Select({ QStringLiteral("ctEdit1") });
            Trigger(Actions().acBringToFront);
        } else if (gesture == QLatin1String("back")) {
            Select({ QStringLiteral("ctEdit2") });
            Trigger(Actions().acSendToBack);
        } else if (gesture == QLatin1String("lock")) {
            Trigger(Actions().acSelectAll);
            Trigger(Actions().acLock);
        } else if (gesture == QLatin1String("reorder")) {
            // Stands in for the order dialog, reversing the order and returning true as if
            // confirmed.
            commands->SetOrderAsker([](QStringList &names) {
                std::reverse(names.begin(), names.end());
                return true;
            });
            Trigger(Actions().mmOrder);
        } else if (gesture == QLatin1String("page colour")) {
            w.commands->Pages()->bgColorButtonColorSelected(0x00FFFF);
        } else if (gesture == QLatin1String("grid size")) {
            // Two changes in a row must still make a single step.
            w.window->GridSizeEdit()->setValue(4);
            w.window->GridSizeEdit()->setValue(5);
        } else if (gesture == QLatin1String("template name")) {
            w.Panel()->Grid()->SetValue(TTemplatePanel::erTempName, QStringLiteral("Другой"));
            // The signal is emitted by hand, as the grid would emit it after a user edit.
            Q_EMIT w.Panel()->Grid()->ValueChanged(TTemplatePanel::erTempName, QStringLiteral("Другой"));
        } else {
            // An unknown gesture name fails the row instead of passing silently.
            QFAIL(qPrintable(gesture));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        KeepSettingsIn(settings);
    }

    void init()
    {
        // A new window for every test, so that history, selection and clipboard state do not carry
        // over.
        w = TScriptedWindow();
        w.Create();
        commands = w.window->findChild<TElementCommands *>();
        QVERIFY(commands);
        QVERIFY(Insert(EditTag, QPoint(40, 40)));
        QVERIFY(Insert(LabelTag, QPoint(200, 60)));
        // Off the grid, so snapping has something to do.
        Trigger(Actions().ConturGridAction);
        // This edit is placed with the contour grid off, so it lands off the grid.
        QVERIFY(Insert(EditTag, QPoint(103, 207)));
        // The contour grid is switched back on so that later gestures and the enabled rules see it
        // on. The three insertions leave three undo steps.
        Trigger(Actions().ConturGridAction);
        QCOMPARE(Editor()->Elements().size(), 3);
        QCOMPARE(Stack()->count(), 3);
    }

    void cleanup() { w = TScriptedWindow(); }

    void eachGestureIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("gesture");
        for (const char *g : { "drag", "nudges", "insert", "delete", "delete group", "cut", "paste", "align",
                 "snap", "front", "back", "lock", "reorder", "page colour", "grid size", "template name" })
            QTest::newRow(g) << QString::fromLatin1(g);
    }

    // Save, edit, undo, save again: the same bytes; redo gives the edit back.
    void eachGestureIsOneUndoStep()
    {
        QFETCH(QString, gesture);
        // Saving first sets the clean point that the undo must return to.
        const QByteArray saved = SavedBytes(QStringLiteral("before.xml"));
        QVERIFY(!saved.isEmpty());
        QVERIFY(!w.Doc().IsModified());
        const QString before = PageState();
        const int steps = Stack()->count();

        Gesture(gesture);
        QCOMPARE(Stack()->count(), steps + 1);
        QVERIFY(w.Doc().IsModified());
        QVERIFY(Actions().acSave->isEnabled());
        const QString edited = PageState();
        const QString name = w.Doc().TemplateName();

        Trigger(Actions().acUndo);
        QCOMPARE(PageState(), before);
        // Back at the saved point of the history; a selection the gesture
        // made still counts as touching the template.
        QVERIFY(Stack()->isClean());
        // Save is enabled exactly when the document counts as modified, whatever the selection
        // left behind.
        QCOMPARE(Actions().acSave->isEnabled(), w.Doc().IsModified());
        // The file saved after the undo must be byte for byte the file saved before the gesture.
        QCOMPARE(SavedBytes(QStringLiteral("undone.xml")), saved);

        Trigger(Actions().acRedo);
        QCOMPARE(PageState(), edited);
        QCOMPARE(w.Doc().TemplateName(), name);
        QVERIFY(w.Doc().IsModified());
    }

    void undoHintNamesTheCommand()
    {
        Gesture(QStringLiteral("align"));
        // The undo action's text and tooltip both carry the command's name after their prefix.
        QCOMPARE(Actions().acUndo->text(), QStringLiteral("Отменить: Выравнивание"));
        QCOMPARE(Actions().acUndo->toolTip(), QStringLiteral("Отменить: Выравнивание"));
        Trigger(Actions().acUndo);
        QCOMPARE(Actions().acRedo->text(), QStringLiteral("Повторить: Выравнивание"));
        // Ctrl+Shift+Z is one of the redo shortcuts.
        QVERIFY(Actions().acRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    }

    void cleanStateFollowsTheHistory()
    {
        SavedBytes(QStringLiteral("saved.xml"));
        // Gestures that leave the selection alone: only the history decides.
        Gesture(QStringLiteral("page colour"));
        Gesture(QStringLiteral("template name"));
        QVERIFY(w.Doc().IsModified());
        // Two undos take the history back to the point where it was saved.
        Stack()->undo();
        Stack()->undo();
        QVERIFY(!w.Doc().IsModified());
        // Back at the saved state, closing asks nothing.
        w.messages.clear();
        // Closing an unmodified window raises no message.
        w.window->close();
        QVERIFY(w.messages.isEmpty());
        QVERIFY(!w.window->isVisible());
    }

    void changesNoCommandUndoesLeaveTheTemplateModified()
    {
        SavedBytes(QStringLiteral("saved.xml"));
        Gesture(QStringLiteral("front"));
        // Adding a page after "front" makes undoing "front" not enough, and the template must stay
        // modified.
        Trigger(Actions().acAddList);
        Stack()->undo();
        QVERIFY(w.Doc().IsModified());
    }

    void newTemplateClearsTheHistory()
    {
        QVERIFY(Stack()->canUndo());
        // Answers No to the question that acNew asks about the modified template.
        w.answers = { mrNo };
        Trigger(Actions().acNew);
        QVERIFY(!Stack()->canUndo());
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(!Actions().acUndo->isEnabled());
    }

    void enabledRules_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("enabled");
        // Each row lists the actions that must be enabled. Paste never appears because the
        // clipboard is cleared first, and snap is missing from the row with the contour grid off.
        QTest::newRow("no elements") << "empty"
                                     << "";
        QTest::newRow("nothing selected") << "none"
                                          << "delete selectall align snap order";
        QTest::newRow("page selected") << "page"
                                       << "delete selectall align snap order";
        QTest::newRow("element selected") << "one"
                                          << "cut copy delete selectall align snap front back lock order";
        QTest::newRow("contour grid off") << "nogrid"
                                          << "cut copy delete selectall align front back lock order";
    }

    void enabledRules()
    {
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        QApplication::clipboard()->clear();
        if (state == QLatin1String("empty")) {
            w.answers = { mrNo };
            Trigger(Actions().acNew);
        } else if (state == QLatin1String("none")) {
            Surface()->Selection().Clear();
        } else if (state == QLatin1String("page")) {
            Surface()->SelectOnly(Editor()->Page());
        } else {
            Select({ QStringLiteral("ctEdit1") });
            if (state == QLatin1String("nogrid"))
                Trigger(Actions().ConturGridAction);
        }
        // The enabled states are refreshed directly, so the table is checked against this exact
        // state.
        commands->UpdateActions();
        const QList<QPair<const char *, QAction *>> table
            = { { "cut", Actions().AcCut }, { "copy", Actions().acCopy }, { "paste", Actions().acPaste },
                  { "delete", Actions().acDelete }, { "selectall", Actions().acSelectAll },
                  { "align", Actions().acAlign }, { "snap", Actions().acSnapToGrid },
                  { "front", Actions().acBringToFront }, { "back", Actions().acSendToBack },
                  { "lock", Actions().acLock }, { "order", Actions().mmOrder } };
        const QStringList expected = enabled.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Every action in the table must be enabled exactly when its name is listed.
        for (const auto &[name, action] : table)
            QVERIFY2(action->isEnabled() == expected.contains(QLatin1String(name)), name);
    }

    void pasteFollowsTheClipboard()
    {
        Select({ QStringLiteral("ctEdit1") });
        QApplication::clipboard()->clear();
        commands->UpdateActions();
        QVERIFY(!Actions().acPaste->isEnabled());
        Trigger(Actions().acCopy);
        // QTRY: the clipboard change reaches the paste action through an event.
        QTRY_VERIFY(Actions().acPaste->isEnabled());
    }

    void deleteAsksOnlyForAGroup()
    {
        Select({ QStringLiteral("ctEdit1") });
        // Deleting a single element asks nothing.
        Trigger(Actions().acDelete);
        QVERIFY(w.messages.isEmpty());
        QCOMPARE(Editor()->Elements().size(), 2);

        Trigger(Actions().acSelectAll);
        w.answers = { mrNo };
        Trigger(Actions().acDelete);
        // Selecting all gives a group of 2, so the delete asks. The answer No keeps both elements.
        QCOMPARE(w.Texts(), QStringList { QStringLiteral("Удалить группу элементов (всего: 2 шт.) ?") });
        QCOMPARE(Editor()->Elements().size(), 2);

        Surface()->Selection().Clear();
        w.messages.clear();
        // With nothing selected, delete neither asks nor removes anything.
        Trigger(Actions().acDelete);
        QVERIFY(w.messages.isEmpty());
        QCOMPARE(Editor()->Elements().size(), 2);
    }

    void lockFollowsTheFirstSelected()
    {
        Trigger(Actions().acSelectAll);
        Trigger(Actions().acLock);
        for (QWidget *e : Editor()->Elements())
            QCOMPARE(Surface()->LockFlags(e), 7);
        QVERIFY(Actions().acLock->isChecked());
        QCOMPARE(Actions().acLock->toolTip(), QStringLiteral("Разблокировать элемент"));
        Trigger(Actions().acLock);
        for (QWidget *e : Editor()->Elements())
            QCOMPARE(Surface()->LockFlags(e), 0);

        // An unlocked element first: every selected one is locked.
        Select({ QStringLiteral("ctLabel1") });
        // Only ctLabel1 is locked. Then ctEdit1, which is unlocked, is selected first, so the lock
        // action is unchecked and triggering it locks both.
        Trigger(Actions().acLock);
        Select({ QStringLiteral("ctEdit1"), QStringLiteral("ctLabel1") });
        commands->UpdateActions();
        QVERIFY(!Actions().acLock->isChecked());
        Trigger(Actions().acLock);
        QCOMPARE(Surface()->LockFlags(Element(QStringLiteral("ctEdit1"))), 7);
        QCOMPARE(Surface()->LockFlags(Element(QStringLiteral("ctLabel1"))), 7);
    }

    // The page and the margin frame are never locked, raised or lowered.
    void lockFrontBackLeaveThePage()
    {
        Surface()->SelectOnly(Editor()->Page());
        const int steps = Stack()->count();
        Trigger(Actions().acLock);
        Trigger(Actions().acBringToFront);
        Trigger(Actions().acSendToBack);
        // With the page selected, lock, front and back add no undo step.
        QCOMPARE(Stack()->count(), steps);
        QCOMPARE(Surface()->LockFlags(Editor()->Page()), 0);
    }

    void reorderRebuildsTheElementList()
    {
        commands->SetOrderAsker([](QStringList &names) {
            std::reverse(names.begin(), names.end());
            return true;
        });
        // The reverse of the insertion order ctEdit1, ctLabel1, ctEdit2.
        Trigger(Actions().mmOrder);
        QComboBox *list = w.window->ElementList();
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        const QStringList expected { QStringLiteral("ctEdit2"), QStringLiteral("ctLabel1"),
            QStringLiteral("ctEdit1") };
        QCOMPARE(shown, expected);
        // F2 walks the new order.
        list->setCurrentIndex(0);
        // From index 0, Next selects the element at index 1 in the new order.
        Trigger(Actions().mmNext);
        QCOMPARE(Editor()->CurrentElement()->objectName(), QStringLiteral("ctLabel1"));
        // The order dialog is offered the new order, so OK keeps it.
        QStringList offered;
        commands->SetOrderAsker([&offered](QStringList &names) {
            offered = names;
            return true;
        });
        Trigger(Actions().mmOrder);
        QCOMPARE(offered, expected);
        // Undone, the list follows back.
        Stack()->undo();
        // Undoing the reorder puts ctEdit1 back at the head of the list.
        QCOMPARE(list->itemText(0), QStringLiteral("ctEdit1"));
    }

    void cancelledOrderKeepsTheModifiedState()
    {
        SavedBytes(QStringLiteral("saved.xml"));
        commands->SetOrderAsker([](QStringList &names) {
            // The order is changed and then cancelled by returning false, so the change is
            // discarded.
            names.move(0, 2);
            return false;
        });
        Trigger(Actions().mmOrder);
        QVERIFY(!w.Doc().IsModified());
        QCOMPARE(Editor()->Elements().constFirst()->objectName(), QStringLiteral("ctEdit1"));
    }

    void nextAndPreviousStopAtTheEnds()
    {
        QComboBox *list = w.window->ElementList();
        list->setCurrentIndex(-1);
        // With nothing current, Previous stays at -1 and Next goes to the first element, 0. At the
        // last index, 2, Next stays put.
        Trigger(Actions().mmPrevious);
        QCOMPARE(list->currentIndex(), -1);
        Trigger(Actions().mmNext);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(Surface()->Selection().Items(), QList<QWidget *> { Element(QStringLiteral("ctEdit1")) });
        Trigger(Actions().mmNext);
        Trigger(Actions().mmNext);
        QCOMPARE(list->currentIndex(), 2);
        Trigger(Actions().mmNext);
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(Editor()->CurrentElement(), Element(QStringLiteral("ctEdit2")));
    }

    void gridSizeSetsPagesAndSnapStep_data()
    {
        QTest::addColumn<int>("millimetres");
        QTest::addColumn<int>("step");
        // Going by the rows, the snap step equals the grid size from 5 to 32, is 32 above that,
        // and is 2 for a size of 1.
        QTest::newRow("fine") << 5 << 5;
        QTest::newRow("limit") << 32 << 32;
        QTest::newRow("coarse 256 stays coarse") << 256 << 32;
        QTest::newRow("coarse 300") << 300 << 32;
        QTest::newRow("one") << 1 << 2;
    }

    void gridSizeSetsPagesAndSnapStep()
    {
        QFETCH(int, millimetres);
        QFETCH(int, step);
        // A second page is added first, so the loop checks more than one editor.
        Trigger(Actions().acAddList);
        w.window->GridSizeEdit()->setValue(millimetres);
        for (TfrmTemplEditor *editor : w.Doc().PageEditors()) {
            QCOMPARE(int(editor->Page()->GridSize()), millimetres);
            QCOMPARE(editor->Surface()->Grid().StepX(), step);
            QCOMPARE(editor->Surface()->Grid().StepY(), step);
        }
    }

    // Typed into the property grid, Delete and Ctrl+Z edit the text there.
    void pageKeysStayWithThePage()
    {
        Trigger(Actions().acSelectAll);
        QWidget *grid = w.Panel()->Grid();
        w.window->ShowTemplateTab();
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        const int steps = Stack()->count();
        // With the focus in the property grid, Delete and Ctrl+Z reach the grid. No element is
        // removed and the history index does not move.
        QTest::keyClick(grid, Qt::Key_Delete);
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Editor()->Elements().size(), 3);
        QCOMPARE(Stack()->index(), steps);
        QVERIFY(w.messages.isEmpty());

        // On the page they act.
        Editor()->FocusDesignPanel();
        QTRY_VERIFY(w.window->PageControl()->isAncestorOf(QApplication::focusWidget()));
        w.answers = { mrYes };
        // On the page, with all elements selected, Delete asks about the group and the answer Yes
        // removes all three. Ctrl+Z then brings them back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(Editor()->Elements().size(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Editor()->Elements().size(), 3);
    }
};

QTEST_MAIN(TestElementCommands)
#include "tst_elementcommands.moc"
