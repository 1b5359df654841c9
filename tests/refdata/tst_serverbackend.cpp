/*
 * Checks reference data read from a live PostgreSQL server through TRefDataTestEnv, which init
 * recreates and switches to the server before each test. One test loads the dictionaries from a
 * database folder, publishes that folder to the server and loads them again, requiring the same
 * lines in the same order. Broken tables, schemas and rights must make OpenCatalogTable fail with
 * a reason and leave the dictionaries empty. Login problems and a session ended mid-read must
 * throw EDBEngineError with a DBError code instead of looking like a shorter table. Missing
 * indexes may only be reported, never repaired.
 */
#include "refdatatestenv.h"

#include "demodatabase.h"
#include "syntheticdatabase.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dberror.h"
#include "refdata/referencedictionaries.h"
#include "refdata/sqliteconnection.h"

#include <QTest>

// The shared database on a real PostgreSQL server: the same dictionaries as
// from the folder it was imported from, and its faults reported, never read
// as a shorter list.
class TestServerBackend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void sameDictionariesAsFolder_data();
    void sameDictionariesAsFolder();
    void faultsAtOpen_data();
    void faultsAtOpen();
    void loginFaultsReachTheCaller_data();
    void loginFaultsReachTheCaller();
    void connectionLostMidRead();
    void indexesAreOnlyReported();

private:
    // Every dictionary entry in order, as text.
    static QStringList dictionaryLines();
    // Created in init and destroyed in cleanup, so no test sees environment state left by another.
    std::unique_ptr<TRefDataTestEnv> m_env;
};

void TestServerBackend::init()
{
    m_env = std::make_unique<TRefDataTestEnv>();
    // QFAIL in init fails the current test before its body runs, with the environment's own reason
    // as the message.
    if (!m_env->UseServer())
        QFAIL(qPrintable(m_env->LastError()));
}

void TestServerBackend::cleanup()
{
    // Releases the environment before the next init builds a new one.
    m_env.reset();
}

QStringList TestServerBackend::dictionaryLines()
{
    // Builds one line per certificate field as "caption|name|dataset", then per book "name|id"
    // followed by one tab-led "name|caption" line per book field. A field captioned Date with name
    // DT in dataset 3 gives "Date|DT|3". Comparing two such lists checks order as well as text.
    QStringList lines;
    const TCertFields *fields = CertFields();
    for (int i = 0; i < fields->Count(); ++i) {
        const TRefField *f = fields->Field(i);
        lines << fields->Caption(i) + u'|' + f->FieldName + u'|' + QString::number(f->DatasetID);
    }
    const TGraphReference *books = GraphReference();
    for (int i = 0; i < books->Count(); ++i) {
        lines << books->Name(i) + u'|' + QString::number(books->Item(i)->ID());
        for (const TRefField &f : books->Item(i)->BookFields())
            lines << u'\t' + f.FieldName + u'|' + f.Caption;
    }
    return lines;
}

void TestServerBackend::sameDictionariesAsFolder_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("language");
    // The language column is an index handed to SetLanguage before loading.
    QTest::newRow("demo, russian") << "demo" << 0;
    QTest::newRow("demo, ukrainian") << "demo" << 1;
    // Texts that collations order differently: case, Cyrillic, digits, Latin.
    QTest::newRow("synthetic") << "synthetic" << 0;
}

void TestServerBackend::sameDictionariesAsFolder()
{
    QFETCH(QString, database);
    QFETCH(int, language);
    QString error;
    // Both branches build into DatabaseDir: the demo from the source tree's data folder, the
    // synthetic one from the given sizes.
    if (database == QLatin1String("demo"))
        QVERIFY2(BuildDemoDatabase(QStringLiteral(FORMTRAK_SOURCE_DIR "/data"), m_env->DatabaseDir(), &error),
            qPrintable(error));
    else
        QVERIFY2(BuildSyntheticDatabase(m_env->DatabaseDir(), { 400, 40, 6 }, &error), qPrintable(error));
    m_env->SetLanguage(language);

    // Loads from the folder first, so its result is the reference the server load must match.
    m_env->SetPolicyFolder(m_env->DatabaseDir());
    QVERIFY(LoadReferenceDictionaries());
    const QStringList fromFolder = dictionaryLines();
    // Without this check, two empty loads would compare equal and the test would pass on nothing.
    QVERIFY(CertFields()->Count() > 0 && GraphReference()->Count() > 0);
    // Freed so the server load starts from empty dictionaries rather than adding to the folder's.
    FreeReferenceDictionaries();

    // Publishing copies the folder's database to the server, and the policy location then switches
    // to the server URI.
    QVERIFY2(m_env->Publish(), qPrintable(m_env->LastError()));
    m_env->SetPolicyFolder(m_env->ServerUri());
    QVERIFY(LoadReferenceDictionaries());
    QCOMPARE(dictionaryLines(), fromFolder);
}

void TestServerBackend::faultsAtOpen_data()
{
    QTest::addColumn<QString>("fault");
    // Only a substring is compared, so the server's own wording around it may vary.
    QTest::addColumn<QString>("message"); // part of LastOpenTableFailure

    QTest::newRow("book table missing") << "missing table"
                                        << "clslist is missing on the database server";
    // A missing schema and a missing table give the same message, since both leave clslist
    // unreadable.
    QTest::newRow("schema missing") << "missing schema"
                                    << "clslist is missing on the database server";
    QTest::newRow("role without rights") << "no rights"
                                         << "permission denied";
    QTest::newRow("rights taken back") << "revoked"
                                       << "permission denied";
}

void TestServerBackend::faultsAtOpen()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    // The standard tables are written first, so each row differs from a working database by its
    // single injected fault.
    QVERIFY(m_env->WriteStandardTables());
    const QString schema = QuoteIdentifier(m_env->Schema());
    if (fault == QLatin1String("missing table"))
        QVERIFY(
            m_env->Server().Exec({ QStringLiteral("DROP TABLE ") + schema + QStringLiteral(".clslist") }));
    else if (fault == QLatin1String("missing schema"))
        m_env->SetPolicyFolder(m_env->Server().Uri(TPgTestServer::Reader(), TPgTestServer::UniqueSchema()));
    else if (fault == QLatin1String("no rights"))
        m_env->SetPolicyFolder(m_env->ServerUri(TPgTestServer::NoRights()));
    else if (fault == QLatin1String("revoked"))
        QVERIFY(m_env->Server().Exec({ QStringLiteral("REVOKE SELECT ON ") + schema
            + QStringLiteral(".clslist FROM formtrak_reader") }));

    QVERIFY(!OpenCatalogTable(Catalog::Books));
    QVERIFY2(LastOpenTableFailure().contains(message), qPrintable(LastOpenTableFailure()));
    // The designer does not start on such a database.
    QVERIFY(!LoadReferenceDictionaries());
    QCOMPARE(GraphReference()->Count(), 0);
}

void TestServerBackend::loginFaultsReachTheCaller_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // A wrong password and a missing password file share a code and message; only the password
    // file differs.
    QTest::newRow("wrong password") << "password" << int(DBError::AuthenticationFailed)
                                    << "refused the login";
    QTest::newRow("no password") << "no password" << int(DBError::AuthenticationFailed)
                                 << "refused the login";
    QTest::newRow("nobody listens") << "port" << int(DBError::ServerUnreachable) << "cannot be reached";
    QTest::newRow("database missing") << "database" << int(DBError::ServerUnreachable) << "does not exist";
    QTest::newRow("password in the setting")
        << "password in uri" << int(DBError::InvalidOperation) << "keep it in ~/.pgpass";
}

void TestServerBackend::loginFaultsReachTheCaller()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, message);
    QVERIFY(m_env->WriteStandardTables());
    QString uri = m_env->ServerUri();
    // PGPASSFILE chooses libpq's password file, so a wrong file or an absent one changes the login
    // without touching the URI.
    if (fault == QLatin1String("password"))
        qputenv("PGPASSFILE", QFile::encodeName(m_env->Server().WrongPassFile()));
    else if (fault == QLatin1String("no password"))
        qputenv("PGPASSFILE", QFile::encodeName(m_env->Root() + QStringLiteral("/no-such-pgpass")));
    else if (fault == QLatin1String("port")) {
        // Port 1 of the loopback: a privileged port no server of ours listens on.
        uri.replace(QStringLiteral(":%1/").arg(m_env->Server().Port()), QStringLiteral(":1/"));
    } else if (fault == QLatin1String("database"))
        uri.replace(QStringLiteral("/formtrak?"), QStringLiteral("/formtrak_none?"));
    else if (fault == QLatin1String("password in uri"))
        uri.replace(QStringLiteral("formtrak_reader@"), QStringLiteral("formtrak_reader:secret@"));
    m_env->SetPolicyFolder(uri);

    // The load must throw; a quiet false return would leave thrown unset and fail the last check.
    bool thrown = false;
    try {
        LoadReferenceDictionaries();
    } catch (const EDBEngineError &error) {
        thrown = true;
        QCOMPARE(error.ErrorCode(), code);
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
        // The error text must not repeat the password taken from the URI.
        QVERIFY2(!error.Message().contains(QLatin1String("secret")), qPrintable(error.Message()));
    }
    // Restores the environment's own password file before the final check, so a failing row does
    // not leave later tests logging in with the wrong file.
    qputenv("PGPASSFILE", QFile::encodeName(m_env->Server().PassFile()));
    QVERIFY(thrown);
}

void TestServerBackend::connectionLostMidRead()
{
    // Enough rows that the server is still sending when its session ends.
    QVERIFY(m_env->WriteStandardTables());
    const QString table = QuoteIdentifier(m_env->Schema()) + QStringLiteral(".clsfield");
    // Adds 200000 rows, ten column indexes per ID: n = 12345 gives ID 1334 and COLINDEX 5. Enough
    // data that the server is still sending when the session is ended.
    QVERIFY(m_env->Server().Exec({ QStringLiteral("INSERT INTO ") + table
        + QStringLiteral(" SELECT 100 + n / 10, n % 10, 'F' || n, repeat('описание ', 20), 'C' "
                         "FROM generate_series(0, 199999) AS n") }));
    std::unique_ptr<TDBTable> fields = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"));
    QVERIFY(fields);
    int read = 0;
    // Reads ten rows while the session is alive, then ends the reader's sessions on the server.
    for (; read < 10 && !fields->Eof(); fields->Next())
        ++read;
    QVERIFY(m_env->Server().TerminateSessions(TPgTestServer::Reader()));
    bool lost = false;
    try {
        // The remaining reads must throw ServerUnreachable rather than reach Eof as if the table
        // had ended.
        for (; !fields->Eof(); fields->Next())
            ++read;
    } catch (const EDBEngineError &error) {
        lost = true;
        QCOMPARE(error.ErrorCode(), int(DBError::ServerUnreachable));
    }
    QVERIFY2(lost, qPrintable(QStringLiteral("read %1 rows and took the end for the table's").arg(read)));
    // The count must stay under this bound, showing the loop did not run through the table.
    QVERIFY(read < 200007);
}

void TestServerBackend::indexesAreOnlyReported()
{
    QVERIFY(m_env->WriteStandardTables());
    const QString schema = QuoteIdentifier(m_env->Schema());
    // Both indexes are dropped in one Exec call.
    QVERIFY(m_env->Server().Exec({ QStringLiteral("DROP INDEX ") + schema + QStringLiteral(".\"clsfield$\""),
        QStringLiteral("DROP INDEX ") + schema + QStringLiteral(".\"clslist$GROUP_NAME\"") }));
    // No index to read the fields in their order: not opened, and said why.
    QVERIFY(!OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX")));
    QVERIFY2(LastOpenTableFailure().contains(QLatin1String("index is missing on the server")),
        qPrintable(LastOpenTableFailure()));
    // A table that still reads opens; its missing index is reported, never
    // rebuilt: the reader may not, and the server's owner decides.
    std::unique_ptr<TDBTable> books = OpenCatalogTable(Catalog::Books);
    QVERIFY(books);
    // The check reports the missing index, repair throws ERefDataError, and rebuild returns false.
    QVERIFY(!CheckTableIndexes(*books, Catalog::Books));
    QVERIFY_THROWS_EXCEPTION(ERefDataError, RepairCatalogTable(*books));
    QVERIFY(!RebuildTableIndexes(*books, Catalog::Books));
    // Checking again still fails, showing the earlier calls changed nothing on the server.
    QVERIFY(!CheckTableIndexes(*books, Catalog::Books));
}

QTEST_GUILESS_MAIN(TestServerBackend)
#include "tst_serverbackend.moc"
