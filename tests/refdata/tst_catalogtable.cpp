/*
 * Tests OpenCatalogTable against a fresh TRefDataTestEnv with the standard tables, built for each
 * test. The sleep between open attempts is replaced by a hook that records each pause in m_pauses.
 * Busy retries therefore take no real time, and their number and length can be compared. A table
 * held by another process comes from the lock-holder helper, which takes an exclusive SQLite lock,
 * prints "locked", and lets go when a line arrives on its input. TMPDIR points at a private folder
 * because the open lock lives in the temporary folder.
 */
#include "refdatatestenv.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dbsession.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// Opening catalog tables: order, the failures that give none, a table
// another process holds, and the open lock.
class TestCatalogTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensInIndexOrder();
    void readsOnlyTheFieldsAsked();
    void notOpened_data();
    void notOpened();
    void busyTableIsTriedFifteenTimes();
    void busyTableOpensOnceReleased();
    void secondOpenNeedsNoLock();
    void tableWithoutIndexes();

private:
    // Returns the holder only after it reports the lock, so no test races the helper's start. It
    // returns null on a timeout or on any other first line.
    std::unique_ptr<QProcess> hold(const QStringList &args);
    static void release(QProcess *process);

    QTemporaryDir m_tmp;
    std::unique_ptr<TRefDataTestEnv> m_env;
    // Every pause the open hook received, in milliseconds and in order.
    QList<int> m_pauses;
};

void TestCatalogTable::initTestCase()
{
    // The open lock lives in the temporary folder: keep ours private.
    QVERIFY(m_tmp.isValid());
    // TMPDIR is set before any table is opened. QDir::tempPath must then resolve to the private
    // folder; canonicalPath covers a temporary path reached through a symlink.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    QCOMPARE(QDir::tempPath(), QDir(m_tmp.path()).canonicalPath());
}

void TestCatalogTable::init()
{
    m_env = std::make_unique<TRefDataTestEnv>();
    QVERIFY(m_env->WriteStandardTables());
    m_pauses.clear();
    // Every open calls this hook instead of sleeping, so an empty list afterwards means no retry
    // happened.
    SetOpenTableSleep([this](int ms) { m_pauses << ms; });
}

void TestCatalogTable::cleanup()
{
    // The hook is cleared before the environment goes. busyTableOpensOnceReleased installs a hook
    // that refers to one of its local variables.
    SetOpenTableSleep({});
    m_env.reset();
}

std::unique_ptr<QProcess> TestCatalogTable::hold(const QStringList &args)
{
    auto process = std::make_unique<QProcess>();
    // The helper's path comes from the LOCKHOLDER macro.
    process->start(QStringLiteral(LOCKHOLDER), args);
    if (!process->waitForStarted(10000) || !process->waitForReadyRead(10000))
        return nullptr;
    if (process->readLine().trimmed() != "locked")
        return nullptr;
    return process;
}

void TestCatalogTable::release(QProcess *process)
{
    // A null or finished holder needs nothing. Otherwise a single line ends the helper's wait; it
    // commits and exits, which frees the lock.
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->write("\n");
    process->closeWriteChannel();
    process->waitForFinished(10000);
}

void TestCatalogTable::opensInIndexOrder()
{
    std::unique_ptr<TDBTable> fields
        = OpenCatalogTable(Catalog::PolicyFields, QStringLiteral("DATASETID;FIELDNAME"));
    QVERIFY(fields);
    QVERIFY(fields->ReadOnly());
    QVERIFY(!fields->Exclusive());
    QStringList seen;
    // Rows come in DATASETID;FIELDNAME order, not insertion order, and field names match in any
    // case ("datasetid"). INSURER_NAME precedes INSUR_DATE because 'E' sorts before '_'.
    for (; !fields->Eof(); fields->Next())
        seen << fields->FieldAsString(QStringLiteral("datasetid")) + u'/'
                + fields->FieldAsString(QStringLiteral("FIELDNAME"));
    QCOMPARE(seen,
        (QStringList { "10500/AUTO_NUMBER", "10500/DOC_NUMBER", "10500/INSURER_NAME", "10500/INSUR_DATE",
            "10500/OLD_TARIFF", "10700/CLIENT_NAME", "10700/PHONE" }));
    // A successful first open marks the table as checked for its folder.
    QVERIFY(IsTableChecked(fields->Directory(), QStringLiteral("policyfld")));

    // Empty index fields: the catalog's primary index.
    std::unique_ptr<TDBTable> books = OpenCatalogTable(Catalog::Books);
    QVERIFY(books);
    QCOMPARE(books->IndexFieldNames(), QStringLiteral("ID"));
    // With no index fields given, the primary index ID is used, so the cursor starts on book 1.
    QCOMPARE(books->FieldAsInteger(QStringLiteral("ID")), 1);

    std::unique_ptr<TDBTable> bookFields
        = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"));
    QVERIFY(bookFields);
    QCOMPARE(bookFields->FieldAsString(QStringLiteral("FIELDNAME")), QStringLiteral("MAKER"));
    // One key value matches the first index field, ID. Book 2's first row by COLINDEX is BODY.
    QVERIFY(bookFields->FindKey({ 2 }));
    QCOMPARE(bookFields->FieldAsString(QStringLiteral("FIELDNAME")), QStringLiteral("BODY"));
    QVERIFY(!bookFields->FindKey({ 99 }));
    // None of these tables was busy, so no pause was recorded.
    QVERIFY(m_pauses.isEmpty());
}

void TestCatalogTable::readsOnlyTheFieldsAsked()
{
    // Twice: the first open (checked under the lock) and a later one.
    for (int pass = 0; pass < 2; ++pass) {
        // Only id and FieldName are read, matched in any case. DESCRIPTION still exists as a field
        // but reads as null.
        std::unique_ptr<TDBTable> table = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"),
            { QStringLiteral("id"), QStringLiteral("FieldName") });
        QVERIFY(table);
        QVERIFY(table->HasField(QStringLiteral("DESCRIPTION")));
        QStringList seen;
        for (; !table->Eof(); table->Next()) {
            QVERIFY(table->FieldValue(QStringLiteral("DESCRIPTION")).isNull());
            seen << table->FieldAsString(QStringLiteral("ID")) + u'/'
                    + table->FieldAsString(QStringLiteral("FIELDNAME"));
        }
        QCOMPARE(seen.value(0), QStringLiteral("1/MAKER"));
        // The search's own column comes after the table's, wherever they are read.
        QVERIFY(table->FindKey({ 2 }));
        QCOMPARE(table->FieldAsString(QStringLiteral("FIELDNAME")), QStringLiteral("BODY"));
        QVERIFY(table->FieldValue(QStringLiteral("DESCRIPTION")).isNull());
        QVERIFY(!table->FindKey({ 99 }));
    }

    // Nothing asked: every column.
    std::unique_ptr<TDBTable> all = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"));
    QVERIFY(all);
    // With no field list given, DESCRIPTION holds its text.
    QVERIFY(!all->FieldAsString(QStringLiteral("DESCRIPTION")).isEmpty());
}

void TestCatalogTable::notOpened_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("id");

    QTest::newRow("unknown catalog id") << "none" << 4242;
    QTest::newRow("no folder setting") << "no setting" << int(Catalog::Books);
    QTest::newRow("missing folder") << "missing folder" << int(Catalog::Books);
    QTest::newRow("missing table file") << "missing file" << int(Catalog::Books);
    QTest::newRow("not a database") << "text" << int(Catalog::Books);
    QTest::newRow("damaged header") << "header" << int(Catalog::Books);
    QTest::newRow("empty file") << "empty" << int(Catalog::Books);
    QTest::newRow("truncated file") << "truncated" << int(Catalog::Books);
    QTest::newRow("file of another table") << "other table" << int(Catalog::Books);
}

void TestCatalogTable::notOpened()
{
    QFETCH(QString, damage);
    QFETCH(int, id);
    const QString path = m_env->TablePath(Catalog::Books);
    // Each row spoils Books, its setting or its folder in one way before the open. "none" changes
    // nothing and relies on the unknown id alone.
    if (damage == QLatin1String("no setting")) {
        // Removing the user settings file leaves no Policy value to locate the folder by.
        QFile::remove(m_env->Root() + QStringLiteral("/user/Korvell/Assurix.conf"));
    } else if (damage == QLatin1String("missing folder")) {
        m_env->SetPolicyFolder(m_env->Root() + QStringLiteral("/gone"));
    } else if (damage == QLatin1String("missing file")) {
        QVERIFY(QFile::remove(path));
    } else if (damage == QLatin1String("text") || damage == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (damage == QLatin1String("text"))
            file.write("ID;NAME\n1;Марки автомобилей\n");
    } else if (damage == QLatin1String("header")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first 64 bytes lie inside SQLite's 100-byte file header.
        file.write(QByteArray(64, 'x'));
    } else if (damage == QLatin1String("truncated")) {
        // 3000 rows spread the file over many pages, so halving its size cuts through the table
        // instead of leaving a small file whole.
        std::vector<QVariantList> many;
        for (int i = 1; i <= 3000; ++i)
            many.push_back({ i, QStringLiteral("Группа"),
                QString(QStringLiteral("Справочник номер ") + QString::number(i)) });
        QVERIFY(m_env->WriteBooks(many));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    } else if (damage == QLatin1String("other table")) {
        QVERIFY(QFile::remove(path));
        // The copy is a valid SQLite file, but it holds another catalog table.
        QVERIFY(QFile::copy(m_env->TablePath(Catalog::BookFields), path));
    }
    // The bytes are taken after the damage, so the comparison below covers only what the open
    // itself might change.
    const QByteArray before = TRefDataTestEnv::FileBytes(path);

    // A damaged table is not taken for a busy one: no pause between attempts.
    QVERIFY(!OpenCatalogTable(id));
    QVERIFY(m_pauses.isEmpty());
    // Nothing was lost: whatever was there is still there, byte for byte.
    QCOMPARE(TRefDataTestEnv::FileBytes(path), before);
    // No .repair file may appear in the folder either.
    QVERIFY(QDir(m_env->DatabaseDir()).entryList({ QStringLiteral("*.repair") }).isEmpty());
}

void TestCatalogTable::busyTableIsTriedFifteenTimes()
{
    std::unique_ptr<QProcess> holder = hold({ QStringLiteral("table"), m_env->TablePath(Catalog::Books) });
    QVERIFY(holder);
    QVERIFY(!OpenCatalogTable(Catalog::Books));
    // Fifteen attempts with a pause of 2000 ms between each pair make 14 pauses.
    QCOMPARE(m_pauses, QList<int>(14, 2000));
    release(holder.get());
    // Not marked as checked: the next open goes through the whole procedure.
    QVERIFY(!IsTableChecked(m_env->DatabaseDir() + u'/', QStringLiteral("clslist")));
    m_pauses.clear();
    // With the lock gone, the open succeeds at once and without retries.
    QVERIFY(OpenCatalogTable(Catalog::Books));
    QVERIFY(m_pauses.isEmpty());
}

void TestCatalogTable::busyTableOpensOnceReleased()
{
    std::unique_ptr<QProcess> holder
        = hold({ QStringLiteral("table"), m_env->TablePath(Catalog::BookFields) });
    QVERIFY(holder);
    // The hook frees the holder during the third pause, so the fourth attempt succeeds.
    SetOpenTableSleep([&](int ms) {
        m_pauses << ms;
        if (m_pauses.size() == 3)
            release(holder.get());
    });
    std::unique_ptr<TDBTable> table = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"));
    QVERIFY(table);
    // Exactly three pauses were taken: attempts one to three failed.
    QCOMPARE(m_pauses.size(), 3);
    QCOMPARE(table->FieldAsString(QStringLiteral("FIELDNAME")), QStringLiteral("MAKER"));
    // The holder wrote nothing; every row is still there.
    QCOMPARE(
        TRefDataTestEnv::DumpRows(m_env->TablePath(Catalog::BookFields), QStringLiteral("clsfield")).size(),
        7);
}

void TestCatalogTable::secondOpenNeedsNoLock()
{
    // This first open of Books runs the full check under the open lock.
    QVERIFY(OpenCatalogTable(Catalog::Books));
    // With a file where the temporary folder should be, the lock cannot be
    // taken at all, and taking it fails at once instead of waiting: a first
    // open fails there, while a second open, which must not touch the lock,
    // still opens.
    const QString notAFolder = m_tmp.filePath(QStringLiteral("not-a-folder"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    // The guard restores TMPDIR when the test leaves, including after a failed check returns
    // early.
    auto restore = qScopeGuard([&tmp] { qputenv("TMPDIR", tmp); });
    QVERIFY(QFileInfo(QDir::tempPath()).isFile());
    // BookFields has not been opened yet, so it needs the lock and fails. The empty m_pauses below
    // shows it failed without retrying.
    QVERIFY(!OpenCatalogTable(Catalog::BookFields));
    // Books was checked by the first open, so this open skips the lock.
    std::unique_ptr<TDBTable> again = OpenCatalogTable(Catalog::Books);
    QVERIFY(again);
    QCOMPARE(again->FieldAsInteger(QStringLiteral("ID")), 1);
    QVERIFY(m_pauses.isEmpty());
}

void TestCatalogTable::tableWithoutIndexes()
{
    QString error;
    // Table 10600 gets two rows; the catalog lists no index for it.
    QVERIFY2(CreateCatalogTableFile(m_env->DatabaseDir(), 10600,
                 { { QStringLiteral("NAME"), QStringLiteral("VARCHAR(40)") },
                     { QStringLiteral("VALUE"), QStringLiteral("VARCHAR(200)") } },
                 { { QStringLiteral("Version"), QStringLiteral("7") },
                     { QStringLiteral("Branch"), QStringLiteral("Киев") } },
                 &error),
        qPrintable(error));
    std::unique_ptr<TDBTable> config = OpenCatalogTable(10600);
    QVERIFY(config);
    // With no index there are no index field names, and the first row in stored order is Version.
    QVERIFY(config->IndexFieldNames().isEmpty());
    QCOMPARE(config->FieldAsString(QStringLiteral("NAME")), QStringLiteral("Version"));
    // CheckTableIndexes accepts a table that has no indexes.
    QVERIFY(CheckTableIndexes(*config, 10600));
}

// Unlike the parser tests, this one creates a QCoreApplication, for the QProcess holders.
QTEST_GUILESS_MAIN(TestCatalogTable)
#include "tst_catalogtable.moc"
