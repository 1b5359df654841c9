/*
 * Drives the template designer window through scripted file commands and checks that saving,
 * opening, creating and closing keep a template's identity, orientation, contents, undo history
 * and modified state, and that failures are reported. Each test gets a fresh TScriptedWindow from
 * init. Questions are answered from the queued w.answers, and save dialogs from w.savePaths, or
 * real Qt dialogs are handled through WhenModalShown. Results are checked against w.messages and
 * by reloading the written file into a separate TDocTemplate. cleanup marks the document saved,
 * drops the window and empties every queue and counter, so no script leaks into the next test.
 */
#include "filecommandsfixture.h"
#include "modaldriver.h"

#include "app/mrufilelist.h"
#include "app/propertygrid.h"
#include "app/windowscreen.h"
#include "designer/designsurface.h"
#include "designer/propertycommand.h"
#include "designer/surfaceoverlay.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/ctpage.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

namespace {
// Builds a path in the app subfolder of the compile-time FORMTRAK_FIXTURES directory. The name is
// read as Latin-1, so only plain ASCII names come through unchanged.
QString Fixture(const char *name)
{
    return QStringLiteral(FORMTRAK_FIXTURES "/app/") + QString::fromLatin1(name);
}

// Loads the file into a throwaway template and returns its GUID. Returns an empty string when
// loading fails, which is why callers check isEmpty before comparing GUIDs.
QString FileGuid(const QString &path)
{
    TDocTemplate tpl;
    return tpl.LoadFromFile(path) ? tpl.Guid() : QString();
}
} // namespace

// Saving and opening never lose the template's identity, orientation or
// unsaved changes, and failures say so.
class TestFileMends : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void landscapeFileStaysLandscape();
    void identityKeptUntilSavedElsewhere();
    void failedSaveIsReportedAndKeepsChanges();
    void unsavedChangesAreNotDropped_data();
    void unsavedChangesAreNotDropped();
    void closeWithFailedSaveKeepsWindow();
    void newWithoutChangesAsksNothing();
    void pageColourAndFormulaMarkModified();
    void saveDialogAsksBeforeReplacingAnotherFile_data();
    void saveDialogAsksBeforeReplacingAnotherFile();
    void cutValuesAreReported();
    void failedOpenKeepsTheOpenTemplate_data();
    void failedOpenKeepsTheOpenTemplate();
    void saveAsJoinsTheRecentList();
    void tablesAndCountriesSurviveOpenAndSave();
    void clickingAnElementMarksModified();
    void reopeningTheOpenFileShowsWhatWasSaved();
    void saveKeyWorksInTheInspector();

private:
    void PlaceElement();
    // A copy of the two-page fixture, opened: unmodified, with elements.
    QString OpenCopy(const QString &name);

    // One temporary directory for the whole run holds saved files and settings. Tests share it, so
    // they remove a file before expecting it to be written afresh.
    QTemporaryDir dir;
    TScriptedWindow w;
};

// Fails the whole run early if the temporary directory could not be made, since every test and the
// settings depend on it.
void TestFileMends::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TestFileMends::init()
{
    w.Create();
}

void TestFileMends::cleanup()
{
    // Marks the document saved before the window is dropped, so the window is destroyed with no
    // unsaved changes pending.
    w.window->Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
    w.answers.clear();
    w.savePaths.clear();
    w.saveDialogs = 0;
}

// Adds one element to the current page, then marks the window changed beyond undo so the document
// counts as modified. On a new template this leaves exactly one element, which several tests
// compare against.
void TestFileMends::PlaceElement()
{
    QVERIFY(w.Doc().CurrentEditor()->CreateElement(2, QString(), 20, 20, 80, 20));
    w.window->MarkChangedBeyondUndo();
}

void TestFileMends::landscapeFileStaysLandscape()
{
    // Reads a landscape fixture, writes it to a new file, and rereads that file to check that
    // orientation and page size (297 by 210, within 0.3) survive the round trip.
    QVERIFY(w.commands->LoadXML(Fixture("landscape.xml")));
    QVERIFY(!w.Doc().PageFormat().Portrait);
    const QString path = dir.filePath(QStringLiteral("landscape-again.xml"));
    QVERIFY(w.commands->SaveXML(path));
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.Graphs().Landscape(), 1);
    QVERIFY(qAbs(saved.Graphs().PageParam(TGraphList::PageWidth) - 297) < 0.3);
    QVERIFY(qAbs(saved.Graphs().PageParam(TGraphList::PageHeight) - 210) < 0.3);
    // A new template is portrait again.
    w.commands->NewDocumentProcedure();
    // The orientation of the last opened file must not carry over into a new template.
    QVERIFY(w.Doc().PageFormat().Portrait);
}

// A first Save As gives the file a GUID, and the document takes it. A plain Save to the same file
// keeps that GUID and opens no dialog, so saveDialogs stays at 1. A Save As to another file gives
// a new GUID and leaves the first file's GUID alone.
void TestFileMends::identityKeptUntilSavedElsewhere()
{
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    w.savePaths = { first };
    QVERIFY(w.commands->SaveAsDocumentProcedure());
    const QString guid = FileGuid(first);
    QVERIFY(!guid.isEmpty());
    QCOMPARE(w.Doc().Guid(), guid);

    PlaceElement();
    QVERIFY(w.commands->SaveDocument()); // the same file again
    QCOMPARE(FileGuid(first), guid);
    QCOMPARE(w.saveDialogs, 1);

    w.savePaths = { second };
    QVERIFY(w.commands->SaveAsDocumentProcedure());
    const QString other = FileGuid(second);
    QVERIFY(!other.isEmpty());
    QVERIFY(other != guid);
    QCOMPARE(w.Doc().Guid(), other);
    QCOMPARE(FileGuid(first), guid);
}

// After a failed Save As, the document must stay as before: modified, Save enabled, no file name,
// and the new-template window title.
void TestFileMends::failedSaveIsReportedAndKeepsChanges()
{
    // A folder that cannot exist: its parent is a file.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    // Creates a plain file, so that a path beneath it cannot be created as a folder.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    const QString path = blocker + QStringLiteral("/t.xml");
    PlaceElement();
    w.savePaths = { path };
    QVERIFY(!w.commands->SaveAsDocumentProcedure());
    QCOMPARE(w.messages.size(), 2); // the missing formula, then the failure
    QCOMPARE(w.messages[1].caption, QStringLiteral("Ошибка"));
    QVERIFY(w.messages[1].text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(w.Doc().IsModified());
    QVERIFY(w.window->Actions().acSave->isEnabled());
    QVERIFY(w.Doc().FileName().isEmpty());
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Конструктор шаблонов - Новый шаблон"));
}

// Each row queues answers in the order the questions appear. In the "write failed" rows, the two
// mrOk answers close the formula warning and the write-error message. kept says whether the
// unsaved work must still be in the window afterwards.
void TestFileMends::unsavedChangesAreNotDropped_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("savePath"); // "" cancels the dialog, "bad" cannot be written
    QTest::addColumn<bool>("kept");
    QTest::newRow("new: cancel") << "new" << QList<int> { mrCancel } << "" << true;
    QTest::newRow("new: yes, dialog cancelled") << "new" << QList<int> { mrYes } << "" << true;
    QTest::newRow("new: yes, write failed") << "new" << QList<int> { mrYes, mrOk, mrOk } << "bad" << true;
    QTest::newRow("new: no") << "new" << QList<int> { mrNo } << "" << false;
    QTest::newRow("new: yes, saved") << "new" << QList<int> { mrYes } << "saved.xml" << false;
    // Deleting the only sheet (with elements: confirmed first) makes a new template too.
    QTest::newRow("delete sheet: cancel") << "delete" << QList<int> { mrYes, mrCancel } << "" << true;
    QTest::newRow("delete sheet: yes, dialog cancelled")
        << "delete" << QList<int> { mrYes, mrYes } << "" << true;
    QTest::newRow("delete sheet: yes, write failed")
        << "delete" << QList<int> { mrYes, mrYes, mrOk, mrOk } << "bad" << true;
    QTest::newRow("delete sheet: yes, saved")
        << "delete" << QList<int> { mrYes, mrYes } << "saved.xml" << false;
    QTest::newRow("delete sheet: no") << "delete" << QList<int> { mrYes, mrNo } << "" << false;
    QTest::newRow("open: yes, dialog cancelled") << "open" << QList<int> { mrYes } << "" << true;
    QTest::newRow("open: yes, write failed") << "open" << QList<int> { mrYes, mrOk, mrOk } << "bad" << true;
    QTest::newRow("open: no") << "open" << QList<int> { mrNo } << "" << false;
}

// Builds one element and one undo step on a touched document, runs the command with the row's
// answers, then checks that either everything is intact or everything is replaced. When the row
// saves, it also checks the written file.
void TestFileMends::unsavedChangesAreNotDropped()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, answers);
    QFETCH(QString, savePath);
    QFETCH(bool, kept);
    w.Doc().SetDocState(dsTouched); // as after any open or save
    PlaceElement();
    // One step of history that Cancel must keep too.
    w.window->PushEdit(new TPropertyChangeCommand(
        { &w.Doc() }, QStringLiteral("TemplateName"), QStringLiteral("Полис КАСКО")));
    QUndoStack *history = w.Doc().UndoStack();
    const int steps = history->count();
    w.answers = answers;
    const QString savedPath = dir.filePath(savePath);
    // Maps the row's savePath: "bad" becomes a path inside folders that do not exist, so the write
    // fails. An empty value becomes an empty path, so the dialog counts as cancelled. Anything
    // else becomes a real file in the temporary directory.
    w.savePaths = { savePath == QLatin1String("bad") ? dir.filePath(QStringLiteral("missing/folder/t.xml"))
            : savePath.isEmpty()                     ? QString()
                                                     : savedPath };
    // Rows share the name saved.xml, so any earlier copy is removed. A later successful load then
    // proves this row wrote the file.
    QFile::remove(savedPath);
    if (command == QLatin1String("open")) {
        // LoadXML succeeds only when the work was saved or dropped. When kept is true the open
        // must be refused.
        QCOMPARE(w.commands->LoadXML(Fixture("two-pages.xml")), !kept);
        QCOMPARE(
            w.Texts().value(0), QStringLiteral("Сохранить данные прежде чем загрузить новый документ ?"));
    } else {
        if (command == QLatin1String("new"))
            w.commands->acNewExecute();
        else
            w.window->Actions().acDeleteList->trigger();
        QCOMPARE(
            w.Texts().contains(QStringLiteral("Сохранить данные прежде чем создать новый документ ?")), true);
    }
    // Expected element counts: 1 when the placed element is kept, 2 from the opened two-pages
    // fixture's current page, and 0 for a new template.
    QCOMPARE(
        w.Doc().CurrentEditor()->Elements().size(), kept ? 1 : (command == QLatin1String("open") ? 2 : 0));
    QCOMPARE(w.Doc().IsModified(), kept);
    // Only a successful open of the two-page fixture leaves two sheets. Every other outcome leaves
    // one.
    QCOMPARE(w.window->PageControl()->count(), command == QLatin1String("open") && !kept ? 2 : 1);
    if (kept) {
        // As it was: the description, the history and what undo can take back.
        QCOMPARE(w.Doc().TemplateName(), QStringLiteral("Полис КАСКО"));
        QCOMPARE(history->count(), steps);
        QVERIFY(history->canUndo());
        QVERIFY(w.window->Actions().acSave->isEnabled());
    } else {
        // When the work is dropped or saved away, the undo history goes with it.
        QCOMPARE(history->count(), 0);
    }
    if (savePath.endsWith(QLatin1String(".xml"))) {
        // Saved before it went, with the work in it.
        TDocTemplate saved;
        QVERIFY(saved.LoadFromFile(savedPath));
        QCOMPARE(saved.TemplateName, QStringLiteral("Полис КАСКО"));
        // The saved first page must hold exactly the one element placed above.
        QCOMPARE(saved.Graphs().RecordsOfPage(1).size(), 1);
    }
}

// The first close is refused because the save dialog is cancelled, and the window and its work
// must remain. The second close supplies a path, so the file is written and the window closes.
void TestFileMends::closeWithFailedSaveKeepsWindow()
{
    // The window's own question "save before closing?" is answered Yes.
    const auto answerYes = [](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Yes)->click();
    };
    PlaceElement();
    w.savePaths = { QString() }; // the save dialog is cancelled
    WhenModalShown(answerYes);
    QVERIFY(!w.window->close());
    QVERIFY(w.window->isVisible());
    QVERIFY(w.Doc().IsModified());
    QCOMPARE(w.Doc().CurrentEditor()->Elements().size(), 1);

    w.savePaths = { dir.filePath(QStringLiteral("closing.xml")) };
    WhenModalShown(answerYes);
    QVERIFY(w.window->close());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("closing.xml"))));
}

// With nothing modified, New must show no question and leave a single sheet.
void TestFileMends::newWithoutChangesAsksNothing()
{
    w.commands->acNewExecute();
    QVERIFY(w.messages.isEmpty());
    QCOMPARE(w.window->PageControl()->count(), 1);
}

void TestFileMends::pageColourAndFormulaMarkModified()
{
    // A second sheet is added first, so the colour check covers more than one page editor.
    w.commands->Pages()->acAddListExecute();
    w.Doc().SetSaved();
    // The colour must reach every sheet, not only the current one.
    w.commands->Pages()->bgColorButtonColorSelected(0x00FFFF);
    for (TfrmTemplEditor *editor : w.Doc().PageEditors())
        QCOMPARE(editor->Page()->Color(), 0x00FFFF);
    QVERIFY(w.Doc().IsModified());

    w.Doc().SetSaved();
    TTemplatePanel *panel = w.Panel();
    // The stub editor refuses every caption other than the calculation formula's. For that caption
    // it sets a fixed text and accepts.
    panel->SetFormulaEditor([](QString &text, const QString &caption) {
        if (caption != QStringLiteral("Формула расчета: "))
            return false;
        text = QStringLiteral("ПАРАМЕТРЫ\n  А = 1\nКОНЕЦ");
        return true;
    });
    panel->erEvalFuncEditPropertiesButtonClick();
    QCOMPARE(w.Doc().EvalFunc(), QStringLiteral("ПАРАМЕТРЫ\n  А = 1\nКОНЕЦ"));
    // The grid shows a placeholder rather than the formula text itself.
    QCOMPARE(panel->Grid()->DisplayedText(TTemplatePanel::erEvalFunc), QStringLiteral("(...)"));
    QVERIFY(w.Doc().IsModified());

    // The same formula accepted again is no change.
    w.Doc().SetSaved();
    panel->erEvalFuncEditPropertiesButtonClick();
    QVERIFY(!w.Doc().IsModified());
}

// current means the path is passed in as the template's own file. The dialog must ask before
// replacing another existing file, but not before replacing the template's own file or a path that
// does not exist yet.
void TestFileMends::saveDialogAsksBeforeReplacingAnotherFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("asked");
    QTest::newRow("another existing file") << "other.xml" << true << false << true;
    QTest::newRow("the current file") << "current.xml" << true << true << false;
    QTest::newRow("a new file") << "fresh.xml" << false << false << false;
}

void TestFileMends::saveDialogAsksBeforeReplacingAnotherFile()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(bool, current);
    QFETCH(bool, asked);
    const QString path = dir.filePath(name);
    // Writing one byte makes the file exist on disk for the dialog to find.
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    bool questionShown = false;
    WhenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // The handler looks for the file-name edit by the object name Qt's widget-based dialog
        // uses. If there is no such edit, it returns without acting.
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return;
        edit->setText(path);
        // The dialog's own question, when it comes, is answered Yes.
        auto *timer = new QTimer(dialog);
        QObject::connect(timer, &QTimer::timeout, [&questionShown, timer]() {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(top);
                if (box && box->isVisible()) {
                    questionShown = true;
                    timer->stop();
                    box->button(QMessageBox::Yes)->click();
                }
            }
        });
        timer->start(10);
        // A direct connection runs accept synchronously within the modal handler.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    TWindowScreen screen(nullptr, nullptr, nullptr);
    const QString chosen = screen.PickTemplateFile(
        true, QStringLiteral("Cохранить шаблон как"), dir.path(), QString(), current ? path : QString());
    // In all three rows the dialog returns the typed path. Only questionShown tells the rows
    // apart.
    QCOMPARE(chosen, path);
    QCOMPARE(questionShown, asked);
}

void TestFileMends::cutValuesAreReported()
{
    // A name longer than its field is read cut: the user is told.
    QVERIFY(w.commands->LoadXML(Fixture("long-name.xml")));
    // Loading the long-name fixture must show exactly one warning, and its text must name the
    // ElemName field.
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages[0].caption, QStringLiteral("Внимание"));
    QVERIFY2(w.messages[0].text.startsWith(QStringLiteral("Часть значений шаблона")),
        qPrintable(w.messages[0].text));
    QVERIFY(w.messages[0].text.contains(QStringLiteral("ElemName")));

    // So is a name given on the page that the file cannot hold.
    w.messages.clear();
    QWidget *element = w.Doc().CurrentEditor()->CreateElement(
        2, QStringLiteral("AnotherVeryLongElementName"), 5, 5, 60, 20);
    QVERIFY(element);
    // On the page the element keeps its full name. Only the written file cuts it.
    QCOMPARE(element->objectName(), QStringLiteral("AnotherVeryLongElementName"));
    QVERIFY(w.commands->SaveXML(dir.filePath(QStringLiteral("long.xml"))));
    // The file's formula "X" stands outside any section: warned of first.
    QCOMPARE(w.messages.size(), 2);
    QVERIFY(w.messages[0].text.startsWith(QStringLiteral("Формула шаблона содержит ошибку !")));
    // The report carries the name cut to its first 20 characters, which is the form the file
    // holds.
    QVERIFY(w.messages[1].text.contains(QStringLiteral("AnotherVeryLongEleme")));
}

// An empty message means only the caption is checked, not the wording.
void TestFileMends::failedOpenKeepsTheOpenTemplate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("not well-formed") << Fixture("not-well-formed.xml") << "";
    QTest::newRow("broken structure")
        << Fixture("no-header.xml")
        << "Нарушена структура шаблона: no-header.xml\r\nПроверьте, верно ли указано имя файла.";
    // A template has at most two sheets.
    QTest::newRow("three pages")
        << Fixture("three-pages.xml")
        << "Нарушена структура шаблона: three-pages.xml\r\nПроверьте, верно ли указано имя файла.";
}

void TestFileMends::failedOpenKeepsTheOpenTemplate()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    // Opens the two-pages fixture and makes it the only recent file, then modifies it. A failed
    // open can then be checked against a known template, modified state and recent list.
    const QString kept = Fixture("two-pages.xml");
    QVERIFY(w.commands->LoadXML(kept));
    w.window->MRUFiles()->Clear();
    w.window->MRUFiles()->Add(kept);
    PlaceElement();
    const int elements = w.Doc().CurrentEditor()->Elements().size();
    const QString name = w.Doc().TemplateName();
    w.messages.clear();
    QVERIFY(!w.commands->LoadXML(file));
    // A file that fails to open must not join the recent list.
    QCOMPARE(w.window->MRUFiles()->Items(), QStringList { kept });
    // Only the error: the file is read before the open template is asked about.
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages[0].caption, QStringLiteral("Ошибка"));
    if (!message.isEmpty())
        QCOMPARE(w.messages[0].text, message);
    // The open template, its changes and its modified state are as they were.
    QCOMPARE(w.window->PageControl()->count(), 2);
    QCOMPARE(w.Doc().FileName(), kept);
    QCOMPARE(w.Doc().TemplateName(), name);
    QCOMPARE(w.Doc().CurrentEditor()->Elements().size(), elements);
    QVERIFY(w.Doc().IsModified());
    // The failed open must not leave the document busy.
    QVERIFY(!w.Doc().Busy());
}

// Save As on an empty recent list must make the saved path its only entry.
void TestFileMends::saveAsJoinsTheRecentList()
{
    w.window->MRUFiles()->Clear();
    const QString path = dir.filePath(QStringLiteral("saved-as.xml"));
    w.savePaths = { path };
    QVERIFY(w.commands->SaveAsDocumentProcedure());
    QCOMPARE(w.window->MRUFiles()->Items(), QStringList { path });
}

namespace {
// The page's element lines, from the first element to the page's end tag.
QByteArray PageElements(const QString &path)
{
    // Returns the bytes from the first "<elem " tag up to "</page1>". The result is empty when the
    // file cannot be read, has no element, or has the end tag before the first element.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype from = text.indexOf("<elem ");
    const qsizetype to = text.indexOf("</page1>");
    return from < 0 || to < from ? QByteArray() : text.mid(from, to - from);
}
} // namespace

// Saves an opened table fixture and compares its countries and the raw element bytes with the
// source. It then checks that a following new template writes neither.
void TestFileMends::tablesAndCountriesSurviveOpenAndSave()
{
    // The designer shows no element for a table and no row for the countries,
    // yet saving an opened file must keep both.
    const QString source = QStringLiteral(FORMTRAK_FIXTURES "/document/kind07-table.xml");
    QVERIFY(w.commands->LoadXML(source));
    const QString path = dir.filePath(QStringLiteral("tables-again.xml"));
    QVERIFY(w.commands->SaveXML(path));

    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.Countries(), (QList<int> { 4, 804 }));
    const QByteArray elements = PageElements(path);
    QVERIFY(elements.contains("name=\"Full7\""));
    // A byte-for-byte match of the element range shows the table elements are written back
    // unchanged.
    QCOMPARE(elements, PageElements(source));

    // A new template starts without them.
    w.commands->NewDocumentProcedure();
    const QString fresh = dir.filePath(QStringLiteral("fresh.xml"));
    QVERIFY(w.commands->SaveXML(fresh));
    TDocTemplate empty;
    QVERIFY(empty.LoadFromFile(fresh));
    QVERIFY(empty.Countries().isEmpty());
    QVERIFY(PageElements(fresh).isEmpty());
}

// Returns the path of an opened copy of the two-pages fixture, or an empty string if the copy or
// load fails. The old copy is removed first because QFile::copy will not overwrite an existing
// file.
QString TestFileMends::OpenCopy(const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(Fixture("two-pages.xml"), path) || !w.commands->LoadXML(path))
        return QString();
    // QFile::copy carries the source's permissions over, so the owner is given read and write
    // access. Later saves to the copy then succeed.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// A plain click on an element makes the document modified without adding an undo step. After a
// save, undo and redo move the modified state in and out of the saved point. New and Open each
// start unmodified.
void TestFileMends::clickingAnElementMarksModified()
{
    const QString path = OpenCopy(QStringLiteral("clicked.xml"));
    QVERIFY(!path.isEmpty());
    QVERIFY(!w.Doc().IsModified());
    QVERIFY(!w.window->Actions().acSave->isEnabled());

    // A plain click on an element changes nothing, and still counts.
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    QWidget *element = editor->Elements().value(0);
    QVERIFY(element);
    QWidget *overlay = editor->Surface()->Overlay();
    // The overlay lies above the elements and receives the mouse. The point 3,3 inside the element
    // is mapped through global coordinates into overlay coordinates.
    QTest::mouseClick(
        overlay, Qt::LeftButton, {}, overlay->mapFromGlobal(element->mapToGlobal(QPoint(3, 3))));
    QCOMPARE(editor->CurrentElement(), element);
    QVERIFY(w.Doc().IsModified());
    QVERIFY(w.window->Actions().acSave->isEnabled());
    QCOMPARE(w.Doc().UndoStack()->count(), 0); // nothing to take back

    // The save clears it; undo and redo then move in and out of the saved state.
    w.window->Actions().acSave->trigger();
    QVERIFY(!w.Doc().IsModified());
    QVERIFY(!w.window->Actions().acSave->isEnabled());
    w.window->PushEdit(
        new TPropertyChangeCommand({ &w.Doc() }, QStringLiteral("BlankName"), QStringLiteral("Бланк 7")));
    QVERIFY(w.Doc().IsModified());
    w.Doc().UndoStack()->undo();
    QVERIFY(!w.Doc().IsModified());
    w.Doc().UndoStack()->redo();
    QVERIFY(w.Doc().IsModified());

    // A new template starts unmodified, and so does an opened one.
    w.answers = { mrNo };
    w.commands->acNewExecute();
    QVERIFY(!w.Doc().IsModified());
    QVERIFY(w.commands->LoadXML(path));
    QVERIFY(!w.Doc().IsModified());
}

// Choosing the open file from the recent list with unsaved work and answering Yes saves first. The
// window must then show the saved content, unmodified, and a further save must keep it.
void TestFileMends::reopeningTheOpenFileShowsWhatWasSaved()
{
    const QString path = OpenCopy(QStringLiteral("reopened.xml"));
    QVERIFY(!path.isEmpty());
    const int elements = w.Doc().CurrentEditor()->Elements().size();
    PlaceElement();
    w.window->PushEdit(new TPropertyChangeCommand(
        { &w.Doc() }, QStringLiteral("TemplateName"), QStringLiteral("Полис ОСАГО")));
    w.messages.clear();
    w.answers = { mrYes };
    // Emitting the recent list's signal directly stands in for picking the entry from the menu.
    Q_EMIT w.window->MRUFiles()->FileChosen(path);
    // The question, then at most the formula's warning from the save.
    QCOMPARE(w.Texts().value(0), QStringLiteral("Сохранить данные прежде чем загрузить новый документ ?"));
    QVERIFY(w.Texts().filter(QStringLiteral("Ошибка")).isEmpty());

    // The window shows what the save wrote, unmodified.
    QCOMPARE(w.Doc().TemplateName(), QStringLiteral("Полис ОСАГО"));
    QCOMPARE(w.Doc().PageEditors().value(0)->Elements().size(), elements + 1);
    QVERIFY(!w.Doc().IsModified());
    // The next save keeps the work.
    QVERIFY(w.commands->SaveXML(path));
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.TemplateName, QStringLiteral("Полис ОСАГО"));
    QCOMPARE(saved.Graphs().RecordsOfPage(1).size(), elements + 1);
}

// Ctrl+S pressed while an inspector row is still being edited must save the typed value and leave
// the document unmodified.
void TestFileMends::saveKeyWorksInTheInspector()
{
    const QString path = OpenCopy(QStringLiteral("keyed.xml"));
    QVERIFY(!path.isEmpty());
    w.window->activateWindow();
    // Keyboard shortcuts reach the window only when it is active, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.window->ShowTemplateTab();
    TPropertyGrid *grid = w.Panel()->Grid();
    // Opening the row for editing creates the line edit that findChild then finds in the grid.
    grid->EditRow(TTemplatePanel::erTempName);
    auto *edit = grid->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("Набрано в панели"));
    // Still being typed, nothing marked yet: the key saves it all the same.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.TemplateName, QStringLiteral("Набрано в панели"));
    QVERIFY(!w.Doc().IsModified());
}

QTEST_MAIN(TestFileMends)
#include "tst_filemends.moc"
