/*
 * Checks that OpenCommandLineTemplate opens the file named by the second command-line argument
 * into an already built window, and reports a file that is missing. Each test gets a fresh window
 * from init and destroys it in cleanup, while the settings folder lasts for the whole case.
 */
#include "app/commandlinefile.h"
#include "app/mrufilelist.h"

#include "filecommandsfixture.h"

// "formtrak FILE": the template named on the command line is opened into the
// window once it has shown its first empty template.
class TestCommandLineFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { w.Create(); }
    void cleanup();
    void opensNamedTemplate();
    void missingFileIsReported();
    void noFileKeepsNewTemplate();

private:
    QTemporaryDir dir;
    TScriptedWindow w;
};

void TestCommandLineFile::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TestCommandLineFile::cleanup()
{
    // The document is marked saved before the window is destroyed, so it is not left modified when
    // the window goes.
    w.window->Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
}

void TestCommandLineFile::opensNamedTemplate()
{
    // A relative name is taken from the current folder, as a shell passes it.
    const QString path = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");
    // The current folder is restored right after the call, so the relative name must already be
    // resolved during the call, not later when the file is opened.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(FORMTRAK_FIXTURES "/app")));
    OpenCommandLineTemplate(*w.window, {QStringLiteral("formtrak"), QStringLiteral("two-pages.xml")});
    QDir::setCurrent(current);
    // QTRY: the file is opened after the window has shown its first empty template, not inside the
    // call.
    QTRY_COMPARE(w.Doc().FileName, path);
    QCOMPARE(w.window->PageControl()->count(), 2);
    // The recent-files list records the absolute path, not the relative name that was typed.
    QCOMPARE(w.window->MRUFiles()->Items().value(0), path);
    QVERIFY(w.messages.isEmpty());
}

void TestCommandLineFile::missingFileIsReported()
{
    const QString path = dir.filePath(QStringLiteral("gone.xml"));
    OpenCommandLineTemplate(*w.window, {QStringLiteral("formtrak"), path});
    QTRY_COMPARE(w.messages.size(), 1);
    QVERIFY(w.messages.at(0).text.contains(path));
    QVERIFY(w.messages.at(0).text.contains(QStringLiteral("не найден")));
    QCOMPARE(w.Doc().DocState, int(dsNewUntouched));
}

void TestCommandLineFile::noFileKeepsNewTemplate()
{
    OpenCommandLineTemplate(*w.window, {QStringLiteral("formtrak")});
    // There is no result to wait for, so a short pause gives any deferred open time to happen
    // before the checks.
    QTest::qWait(50);
    QVERIFY(w.Doc().FileName.isEmpty());
    QCOMPARE(w.Doc().DocState, int(dsNewUntouched));
    QVERIFY(w.messages.isEmpty());
}

QTEST_MAIN(TestCommandLineFile)
#include "tst_commandlinefile.moc"
