// Recovery copies of unsaved work, files from the command line and files
// dropped onto the window.
#include "filecommandsfixture.h"

#include "app/mrufilelist.h"
#include "app/templatedropopener.h"
#include "app/workkeeper.h"
#include "designer/propertycommand.h"
#include "document/doctemplate.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QUndoStack>

namespace {
// A two-page template fixture; the tests check for two pages after it is loaded or restored.
const QString TwoPages = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");

// Returns the whole file, or an empty array if the file cannot be opened; used to prove a file's
// bytes did not change.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a designer that died leaves: a copy and its description, no lock.
void LeaveOrphan(
    const QString &folder, const QString &session, const QString &original, const QDateTime &taken)
{
    // Writes <session>.xml, a copy of the fixture, and <session>.json with the original path under
    // file and the time under taken in ISO form.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(TwoPages, QDir(folder).filePath(session + QStringLiteral(".xml"))));
    QFile about(QDir(folder).filePath(session + QStringLiteral(".json")));
    QVERIFY(about.open(QIODevice::WriteOnly));
    QJsonObject json;
    json.insert(QStringLiteral("file"), original);
    json.insert(QStringLiteral("taken"), taken.toString(Qt::ISODate));
    about.write(QJsonDocument(json).toJson());
}
} // namespace

class TestWorkKeeper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void copyWrittenAfterChangeAndRemovedAfterSave();
    void copyOfNewTemplateAndNormalClose();
    void backgroundCopyIsTheSnapshotAndNeverOutlivesASave();
    void runningDesignersCopiesAreNotOffered();
    void orphanRestoredAsUnsavedTemplate();
    void declinedOrphanIsRemoved();
    void descriptionIsReadWithDistrust_data();
    void descriptionIsReadWithDistrust();
    void fileOfArguments_data();
    void fileOfArguments();
    void droppedFileOpensWithTheSaveQuestion();
    void dropsThatCarryNoSingleFileAreRefused();
    void missingFileIsReported();

private:
    // The change goes through PushEdit, so it lands on the undo stack and later undo and redo
    // steps can return the document to its saved state.
    void ChangeTemplateName(const QString &name);
    // Lists only .xml and .json files, by name; an empty list means no copy and no description
    // remain in the folder.
    QStringList FolderFiles() const;

    QTemporaryDir dir;
    // One recovery folder per test function, so copies left by one test are never seen as orphans
    // by the next.
    QString folder;
    TScriptedWindow w;
};

void TestWorkKeeper::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TestWorkKeeper::init()
{
    folder = dir.filePath(QStringLiteral("recovery-%1").arg(QTest::currentTestFunction()));
    w.Create();
}

void TestWorkKeeper::cleanup()
{
    w.window->Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
    w.answers.clear();
}

void TestWorkKeeper::ChangeTemplateName(const QString &name)
{
    TTemplateDocument &doc = w.Doc();
    w.window->PushEdit(new TPropertyChangeCommand({ &doc }, QStringLiteral("TemplateName"), name));
    QCOMPARE(doc.TemplateName(), name);
}

QStringList TestWorkKeeper::FolderFiles() const
{
    return QDir(folder).entryList(
        { QStringLiteral("*.xml"), QStringLiteral("*.json") }, QDir::Files, QDir::Name);
}

void TestWorkKeeper::copyWrittenAfterChangeAndRemovedAfterSave()
{
    const QString own = dir.filePath(QStringLiteral("own.xml"));
    // QFILE::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first.
    QFile::remove(own);
    QVERIFY(QFile::copy(TwoPages, own));
    const QByteArray ownBytes = Bytes(own);
    QVERIFY(w.commands->LoadXML(own));
    auto *keeper = new TWorkKeeper(*w.window, folder, 3600);
    QVERIFY(keeper->Timer().isActive());
    // The interval is given in seconds; the timer runs in milliseconds, so 3600 becomes 3 600 000.
    QCOMPARE(keeper->Timer().interval(), 3600 * 1000);

    // Nothing changed, nothing to copy.
    QVERIFY(!keeper->SaveRecoveryCopy());
    QVERIFY(!keeper->Store().HasCopy());

    ChangeTemplateName(QStringLiteral("Изменённый шаблон"));
    QVERIFY(keeper->SaveRecoveryCopy());
    const QString copy = keeper->Store().CopyPath();
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(copy));
    QCOMPARE(saved.TemplateName, QStringLiteral("Изменённый шаблон"));
    QCOMPARE(saved.Graphs().PageCount(), 2);
    // The copy is no save: the user's file and the template's state stay.
    QCOMPARE(Bytes(own), ownBytes);
    QCOMPARE(w.Doc().FileName(), own);
    QVERIFY(w.Doc().IsModified());
    // The description shares the copy's base name with a .json suffix, and its file field holds
    // the path of the user's own template.
    const QJsonObject about
        = QJsonDocument::fromJson(Bytes(QDir(folder).filePath(QFileInfo(copy).completeBaseName() + ".json")))
              .object();
    QCOMPARE(about.value(QStringLiteral("file")).toString(), own);
    // Unchanged since the last copy: not written again.
    QVERIFY(!keeper->SaveRecoveryCopy());

    // Undoing to the saved state, then saving, each leave no copy behind.
    w.Doc().UndoStack()->undo();
    QVERIFY(!keeper->Store().HasCopy());
    w.Doc().UndoStack()->redo();
    QVERIFY(keeper->SaveRecoveryCopy());
    QVERIFY(w.commands->SaveXML(own));
    QVERIFY(!keeper->Store().HasCopy());
    QVERIFY(FolderFiles().isEmpty());
}

void TestWorkKeeper::copyOfNewTemplateAndNormalClose()
{
    auto *keeper = new TWorkKeeper(*w.window, folder, 120);
    ChangeTemplateName(QStringLiteral("Черновик"));
    QVERIFY(keeper->SaveRecoveryCopy());
    // Two files: the template copy and its description.
    QCOMPARE(FolderFiles().size(), 2);
    // The window closed normally (changes declined): the copy goes with it.
    w.Doc().SetSaved();
    w.window.reset();
    QVERIFY(FolderFiles().isEmpty());
    w.Create();
}

void TestWorkKeeper::backgroundCopyIsTheSnapshotAndNeverOutlivesASave()
{
    const QString own = dir.filePath(QStringLiteral("background.xml"));
    QFile::remove(own);
    QVERIFY(QFile::copy(TwoPages, own));
    // Gives the owner read and write access to the copied file so the later SaveXML can write over
    // it.
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(w.commands->LoadXML(own));
    auto *keeper = new TWorkKeeper(*w.window, folder, 3600);
    ChangeTemplateName(QStringLiteral("Снимок"));
    // StartRecoveryCopy takes a snapshot and starts writing it. The rename after it must not reach
    // the file, and FinishWrite completes the write before the copy is read.
    QVERIFY(keeper->StartRecoveryCopy());
    // The window goes on changing while the copy is written.
    ChangeTemplateName(QStringLiteral("После снимка"));
    QVERIFY(keeper->Store().FinishWrite());
    TDocTemplate copy;
    QVERIFY(copy.LoadFromFile(keeper->Store().CopyPath()));
    QCOMPARE(copy.TemplateName, QStringLiteral("Снимок"));

    // The later change is copied on the next tick; a save while that copy
    // is still being written leaves no copy behind.
    QVERIFY(keeper->StartRecoveryCopy());
    QVERIFY(w.commands->SaveXML(own));
    QVERIFY(!keeper->Store().IsWriting());
    QVERIFY(FolderFiles().isEmpty());
}

void TestWorkKeeper::runningDesignersCopiesAreNotOffered()
{
    // A second store in the same folder stands for another running designer. Its copy is not
    // listed as an orphan, OfferRecovery shows nothing and returns false, and the copy stays.
    TRecoveryStore other(folder);
    TDocTemplate tpl;
    QVERIFY(tpl.LoadFromFile(TwoPages));
    QVERIFY(other.Write(tpl, QStringLiteral("/somewhere/else.xml")));
    auto *keeper = new TWorkKeeper(*w.window, folder, 120);
    QVERIFY(keeper->Store().Orphans().isEmpty());
    QVERIFY(!keeper->OfferRecovery());
    QVERIFY(w.messages.isEmpty());
    QVERIFY(other.HasCopy());
}

void TestWorkKeeper::orphanRestoredAsUnsavedTemplate()
{
    const QString original = dir.filePath(QStringLiteral("policy.xml"));
    // Two orphans, taken an hour and a minute ago; the newer one is offered first.
    LeaveOrphan(folder, QStringLiteral("session-1-older"), QStringLiteral("/old.xml"),
        QDateTime::currentDateTime().addSecs(-3600));
    LeaveOrphan(
        folder, QStringLiteral("session-2-newer"), original, QDateTime::currentDateTime().addSecs(-60));
    auto *keeper = new TWorkKeeper(*w.window, folder, 120);
    QCOMPARE(keeper->Store().Orphans().size(), 2);

    // A single scripted yes accepts the first offer, so only one question is shown.
    w.answers = { mrYes };
    QVERIFY(keeper->OfferRecovery());
    QCOMPARE(w.messages.size(), 1);
    // The newest copy is offered first, with the file's name.
    QVERIFY(w.messages.at(0).text.startsWith(QStringLiteral("Восстановить несохранённый шаблон")));
    QVERIFY(w.messages.at(0).text.contains(QDir::toNativeSeparators(original)));

    TTemplateDocument &doc = w.Doc();
    // The restored template takes the original file's name and title and stays modified, and the
    // session file is kept out of the recent-files list.
    QCOMPARE(doc.FileName(), original);
    QVERIFY(doc.IsModified());
    QCOMPARE(w.window->PageControl()->count(), 2);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Конструктор шаблонов - policy.xml"));
    QVERIFY(!w.window->MRUFiles()->Text().contains(QStringLiteral("session-")));
    // The restored work is this designer's copy now; the older one waits.
    QVERIFY(keeper->Store().HasCopy());
    const QList<TRecoveryStore::TEntry> left = keeper->Store().Orphans();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).OriginalFile, QStringLiteral("/old.xml"));
}

void TestWorkKeeper::declinedOrphanIsRemoved()
{
    // An orphan with an empty file field is offered as a new template. Answering no deletes its
    // files and leaves the document empty and unmodified.
    LeaveOrphan(folder, QStringLiteral("session-3-dead"), QString(), QDateTime::currentDateTime());
    auto *keeper = new TWorkKeeper(*w.window, folder, 120);
    w.answers = { mrNo };
    QVERIFY(!keeper->OfferRecovery());
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages.at(0).text.contains(QStringLiteral("Новый шаблон")));
    QVERIFY(FolderFiles().isEmpty());
    QVERIFY(w.Doc().FileName().isEmpty());
    QVERIFY(!w.Doc().IsModified());
}

void TestWorkKeeper::descriptionIsReadWithDistrust_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("timed");
    // An absolute path and a well-formed time are both kept.
    QTest::newRow("as written") << QByteArray(
        R"({"file": "/blanks/policy.xml", "taken": "2026-12-13T15:20:00"})")
                                << "/blanks/policy.xml" << true;
    // Saved back to wherever the designer was started.
    QTest::newRow("relative file is a new template")
        << QByteArray(R"({"file": "policy.xml", "taken": "2026-12-13T15:20:00"})") << QString() << true;
    // Fields of the wrong JSON type, like text that is not JSON, leave the path empty and the time
    // invalid.
    QTest::newRow("wrong types") << QByteArray(R"({"file": 5, "taken": []})") << QString() << false;
    QTest::newRow("not JSON") << QByteArray("\xff{") << QString() << false;
}

void TestWorkKeeper::descriptionIsReadWithDistrust()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, file);
    QFETCH(bool, timed);
    TRecoveryStore::TEntry entry;
    // Only the filled entry is checked, not any return value.
    TRecoveryStore::ReadDescription(json, entry);
    QCOMPARE(entry.OriginalFile, file);
    QCOMPARE(entry.Taken.isValid(), timed);
}

void TestWorkKeeper::fileOfArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // The first argument is the program itself and yields no file. An option such as -reverse is
    // skipped, spaces in a name are kept, and only the first file counts.
    QTest::newRow("none") << QStringList { "formtrak" } << QString();
    QTest::newRow("one file") << QStringList { "formtrak", "a.xml" } << "a.xml";
    QTest::newRow("after an option") << QStringList { "formtrak", "-reverse", "b c.xml" } << "b c.xml";
    QTest::newRow("first of two") << QStringList { "formtrak", "a.xml", "b.xml" } << "a.xml";
}

void TestWorkKeeper::fileOfArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(TTemplateDropOpener::FileOfArguments(arguments), file);
}

void TestWorkKeeper::droppedFileOpensWithTheSaveQuestion()
{
    // Install turns on drops for the window. A drag-enter and then a drop of one local file are
    // sent, as a user's drag would deliver them.
    auto *opener = TTemplateDropOpener::Install(*w.window);
    QVERIFY(w.window->acceptDrops());
    ChangeTemplateName(QStringLiteral("Несохранённый"));
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(TwoPages) });
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.window.get(), &drop);
    QVERIFY(drop.isAccepted());
    // The scripted answer is queued only after the drop has returned, so opening the file and
    // asking the save question come later from the event loop. QTRY_COMPARE keeps the loop running
    // until the file is loaded, and the no answer discards the renamed template.
    w.answers = { mrNo };
    QTRY_COMPARE(w.Doc().FileName(), TwoPages);
    QCOMPARE(
        w.Texts(), QStringList { QStringLiteral("Сохранить данные прежде чем загрузить новый документ ?") });
    QCOMPARE(w.window->PageControl()->count(), 2);
    QVERIFY(opener);
}

void TestWorkKeeper::dropsThatCarryNoSingleFileAreRefused()
{
    // FileOfDrop returns nothing for text alone, for two URLs (even of the same file) and for a
    // URL that is not a local file.
    QMimeData none;
    none.setText(QStringLiteral("text"));
    QVERIFY(TTemplateDropOpener::FileOfDrop(&none).isEmpty());
    QMimeData two;
    two.setUrls({ QUrl::fromLocalFile(TwoPages), QUrl::fromLocalFile(TwoPages) });
    QVERIFY(TTemplateDropOpener::FileOfDrop(&two).isEmpty());
    QMimeData web;
    web.setUrls({ QUrl(QStringLiteral("https://example.org/a.xml")) });
    QVERIFY(TTemplateDropOpener::FileOfDrop(&web).isEmpty());

    // With the opener installed, a drag carrying two files is not accepted at drag-enter.
    TTemplateDropOpener::Install(*w.window);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.window.get(), &enter);
    QVERIFY(!enter.isAccepted());
}

void TestWorkKeeper::missingFileIsReported()
{
    auto *opener = TTemplateDropOpener::Install(*w.window);
    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    // Opening a missing path returns false, shows one error message, and leaves the document
    // without a file name.
    QVERIFY(!opener->Open(missing));
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages.at(0).caption, QStringLiteral("Ошибка"));
    QVERIFY(w.messages.at(0).text.contains(QStringLiteral("не найден")));
    QVERIFY(w.Doc().FileName().isEmpty());
}

QTEST_MAIN(TestWorkKeeper)
#include "tst_workkeeper.moc"
