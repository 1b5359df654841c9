/*
 * Checks how the database folder is found from user-scope and machine-scope policy settings, and
 * how per-thread application databases and sessions are created, shared and freed. Each slot
 * builds its own TRefDataTestEnv and sets folders through SetPolicyFolder. It then calls the
 * location functions and compares their results with paths derived from env.DatabaseDir(). The
 * session tests name databases and sessions by CurrentThreadId. They end by checking DBEngine's
 * session count.
 */
#include "refdatatestenv.h"

#include "refdata/catalog.h"
#include "refdata/dblocation.h"
#include "refdata/dbsession.h"
#include "refdata/settingskey.h"

#include <QDir>
#include <QSettings>
#include <QTest>
#include <QThread>

class TestDBLocation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void registryFolder_data();
    void registryFolder();
    void locatingCreatesTheUserKey();
    void locatingClosesTheCurrentKey();
    void resInfoOfCatalogEntry();
    void sessionsPerThread();
    void releaseFreesUnusedObjects();
};

void TestDBLocation::registryFolder_data()
{
    QTest::addColumn<QString>("user"); // "-" = no value
    QTest::addColumn<QString>("machine"); // "-" = no value
    QTest::addColumn<QString>("expected"); // "DB" = the database folder with a separator

    QTest::newRow("user folder") << "DB0"
                                 << "-"
                                 << "DB";
    // The expected "DB/" also goes through resolve, so the row expects exactly one trailing slash:
    // the lookup must not add a second one.
    QTest::newRow("user folder already ending in slash") << "DB/"
                                                         << "-"
                                                         << "DB/";
    QTest::newRow("user wins over machine") << "DB0"
                                            << "/elsewhere"
                                            << "DB";
    // A user folder that does not exist is passed over in favour of the machine value.
    QTest::newRow("missing user folder falls back to machine") << "/no/such/folder"
                                                               << "DB0"
                                                               << "DB";
    // The machine value is not checked for existence and gets no separator appended: it comes back
    // exactly as written.
    QTest::newRow("machine value used as it stands") << "/no/such/folder"
                                                     << "/also/missing"
                                                     << "/also/missing";
    // An empty user value counts as unset, so the machine folder is used.
    QTest::newRow("empty user value") << ""
                                      << "DB0"
                                      << "DB";
    // With neither scope set the lookup yields an empty string, not a default folder.
    QTest::newRow("nothing anywhere") << "-"
                                      << "-"
                                      << "";
}

void TestDBLocation::registryFolder()
{
    QFETCH(QString, user);
    QFETCH(QString, machine);
    QFETCH(QString, expected);
    TRefDataTestEnv env;
    QVERIFY(env.IsValid());
    // Maps the sentinels "DB0" and "DB/" to the real database folder and passes everything else
    // through unchanged, so one row string can serve as both setting and expectation.
    auto resolve = [&](QString v) -> QString {
        if (v == QLatin1String("DB0"))
            return env.DatabaseDir();
        if (v == QLatin1String("DB/"))
            return env.DatabaseDir() + u'/';
        return v;
    };
    if (user != QLatin1String("-"))
        env.SetPolicyFolder(resolve(user));
    if (machine != QLatin1String("-"))
        env.SetPolicyFolder(resolve(machine), true);
    const QString want
        = expected == QLatin1String("DB") ? env.DatabaseDir() + QDir::separator() : resolve(expected);
    QCOMPARE(GetRegistryFolder(QStringLiteral("Software\\Korvell\\Assurix"), QStringLiteral("Policy")), want);
}

void TestDBLocation::locatingCreatesTheUserKey()
{
    TRefDataTestEnv env;
    // Only the machine folder is set, so the user settings file has not been written before the
    // lookup.
    env.SetPolicyFolder(env.DatabaseDir(), true);
    const QString userFile = env.Root() + QStringLiteral("/user/Korvell/Assurix.conf");
    QVERIFY(!QFile::exists(userFile));
    QCOMPARE(GetDBResInfo(Catalog::Books).Directory, env.DatabaseDir() + QDir::separator());
    // Resolving the catalog entry must create the user settings file as a side effect.
    QVERIFY(QFile::exists(userFile));
    QSettings check(QSettings::UserScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
    // Creating the file must not leave a "_test" entry behind in it.
    QVERIFY(!check.contains(QStringLiteral("_test")));
}

void TestDBLocation::locatingClosesTheCurrentKey()
{
    TRefDataTestEnv env;
    env.SetPolicyFolder(env.DatabaseDir());
    // Opens an unrelated key first; the folder lookup must close it, so no current key remains
    // afterwards.
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Formtrak")));
    GetRegistryFolder(QStringLiteral("Software\\Korvell\\Assurix"), QStringLiteral("Policy"));
    QVERIFY(!CurrentSettingsKey());
}

void TestDBLocation::resInfoOfCatalogEntry()
{
    TRefDataTestEnv env;
    env.SetPolicyFolder(env.DatabaseDir());
    const TDBResInfo info = GetDBResInfo(Catalog::PolicyFields);
    QCOMPARE(info.Name, QStringLiteral("Policy"));
    QCOMPARE(info.Directory, env.DatabaseDir() + QDir::separator());
    // A catalog number with no entry gives an info with empty name and directory rather than
    // failing.
    const TDBResInfo none = GetDBResInfo(4242);
    QVERIFY(none.Name.isEmpty());
    QVERIFY(none.Directory.isEmpty());
}

void TestDBLocation::sessionsPerThread()
{
    TRefDataTestEnv env;
    env.SetPolicyFolder(env.DatabaseDir());
    const quint64 mainId = CurrentThreadId();
    TDBDatabase *mainDb = GetAppDatabase(Catalog::Books, mainId);
    QVERIFY(mainDb);
    // Database and session names embed the calling thread's id, e.g. thread 7 gives Policy_7 and
    // AppSession_7.
    QCOMPARE(mainDb->DatabaseName(), QStringLiteral("Policy_") + QString::number(mainId));
    QCOMPARE(mainDb->SessionName(), QStringLiteral("AppSession_") + QString::number(mainId));
    QVERIFY(mainDb->Connected());
    // Two catalog entries in the same folder share one database object within a thread.
    QCOMPARE(GetAppDatabase(Catalog::PolicyFields, mainId), mainDb);

    quint64 otherId = 0;
    QString otherDb;
    QString otherSession;
    // The worker thread writes its results through references, and the main thread reads them only
    // after wait() returns.
    QThread *thread = QThread::create([&] {
        otherId = CurrentThreadId();
        TDBDatabase *db = GetAppDatabase(Catalog::Books, otherId);
        otherDb = db ? db->DatabaseName() : QString();
        otherSession = db ? db->SessionName() : QString();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QVERIFY(otherId != mainId);
    QCOMPARE(otherDb, QStringLiteral("Policy_") + QString::number(otherId));
    QCOMPARE(otherSession, QStringLiteral("AppSession_") + QString::number(otherId));
    // One session per thread, main and worker; FreeAppSessions removes both.
    QCOMPARE(DBEngine::SessionCount(), 2);
    FreeAppSessions();
    QCOMPARE(DBEngine::SessionCount(), 0);
}

void TestDBLocation::releaseFreesUnusedObjects()
{
    TRefDataTestEnv env;
    // The folder does not exist, so a database object is still created but stays unconnected.
    env.SetPolicyFolder(env.Root() + QStringLiteral("/missing"));
    TDBDatabase *db = GetAppDatabase(Catalog::Books, CurrentThreadId());
    QVERIFY(db);
    QVERIFY(!db->Connected());
    TDBSession *session = DBEngine::FindSession(db->SessionName());
    QVERIFY(session);
    // Releasing the only database of the session also frees the session, leaving none.
    ReleaseAppDatabase(session, db->DatabaseName());
    QCOMPARE(DBEngine::SessionCount(), 0);
}

QTEST_GUILESS_MAIN(TestDBLocation)
#include "tst_dblocation.moc"
