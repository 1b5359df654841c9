/*
 * Checks how the catalog table layer maps SQLite result codes, and how it treats table files whose
 * indexes or pages no longer match the catalog. Each test damages a file written by
 * TRefDataTestEnv and compares row dumps taken before and after. It then probes the file with
 * CheckTableIndexes, RebuildTableIndexes, OpenCatalogTable or RepairCatalogTable. init writes the
 * standard tables afresh for every test and installs an open-table sleep hook that fails the test.
 * cleanup removes that hook before the environment is destroyed. The probe tables from boundTable
 * are read-only and never opened, and the tests confirm the calls leave them that way.
 */
#include "refdatatestenv.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dberror.h"
#include "refdata/dbsession.h"
#include "refdata/dbtableschema.h"
#include "refdata/sqliteconnection.h"

#include <QDir>
#include <QTest>

// Damaged tables and indexes that differ from the catalog: the open repairs
// and rebuilds them, and never loses a row.
class TestTableRepair : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void errorCodes_data();
    void errorCodes();
    void indexesDifferFromCatalog_data();
    void indexesDifferFromCatalog();
    void damagedIndexIsRepaired();
    void repairIsBounded();
    void failedRebuildKeepsRows();
    void repairMessages_data();
    void repairMessages();

private:
    std::unique_ptr<TDBTable> boundTable(int id);

    QTemporaryDir m_tmp;
    std::unique_ptr<TRefDataTestEnv> m_env;
};

void TestTableRepair::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // Points TMPDIR at the temporary directory made for the whole run, so anything later placed in
    // the system temporary directory lands in a directory that is removed with the test object.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

void TestTableRepair::init()
{
    // A new environment for each test, so damage done by one test never reaches the next.
    m_env = std::make_unique<TRefDataTestEnv>();
    QVERIFY(m_env->WriteStandardTables());
    // A repair must never wait on a busy table here.
    SetOpenTableSleep([](int) { QFAIL("unexpected pause"); });
}

void TestTableRepair::cleanup()
{
    // Cleared first, so the failing lambda does not outlive the test that installed it.
    SetOpenTableSleep({});
    m_env.reset();
}

// Builds a read-only table without opening it. The table is bound to the database and session that
// GetAppDatabase gives for id on the current thread, and carries the catalog's name for id.
// Returns null when there is no such database.
std::unique_ptr<TDBTable> TestTableRepair::boundTable(int id)
{
    TDBDatabase *db = GetAppDatabase(id, CurrentThreadId());
    if (!db)
        return nullptr;
    auto table = std::make_unique<TDBTable>();
    table->SetDatabaseName(db->DatabaseName());
    table->SetSessionName(db->SessionName());
    table->SetTableName(CatalogTableName(id));
    table->SetReadOnly(true);
    return table;
}

void TestTableRepair::errorCodes_data()
{
    QTest::addColumn<int>("sqlite");
    QTest::addColumn<int>("engine");

    // Busy (5) and locked (6) both come out as TableBusy. The extended codes 261 and 522 carry 5
    // and 10 in their low byte (261 - 256 = 5, 522 - 512 = 10), and they are expected to map like
    // their primary codes.
    QTest::newRow("busy") << 5 << DBError::TableBusy;
    QTest::newRow("locked") << 6 << DBError::TableBusy;
    QTest::newRow("extended busy") << 261 << DBError::TableBusy;
    QTest::newRow("not a database") << 26 << DBError::CorruptHeader;
    QTest::newRow("corrupt") << 11 << DBError::CorruptIndex;
    QTest::newRow("i/o error") << 10 << DBError::ReadError;
    QTest::newRow("short read") << 522 << DBError::ReadError;
    // A code with no mapping is offset from UnmappedBase: SQLite code 1 is expected as
    // UnmappedBase + 1.
    QTest::newRow("other") << 1 << DBError::UnmappedBase + 1;
}

void TestTableRepair::errorCodes()
{
    QFETCH(int, sqlite);
    QFETCH(int, engine);
    QCOMPARE(EngineCodeFromSqlite(sqlite), engine);
}

void TestTableRepair::indexesDifferFromCatalog_data()
{
    // Each row gives a catalog table, the field list passed to OpenCatalogTable (empty for the
    // default), SQL run directly on the table file to damage it, and whether the open succeeds
    // without touching the indexes.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<bool>("opensWithoutRepair");

    // The damage statements below target this metadata table inside the table file; the "no
    // metadata at all" row drops it outright.
    const QString meta = QStringLiteral("\"_indexes\"");
    QTest::newRow("compression differs")
        << int(Catalog::PolicyFields) << "DATASETID;FIELDNAME"
        << QStringList { QStringLiteral("UPDATE ") + meta + QStringLiteral(" SET compression = 0") } << true;
    QTest::newRow("primary flag lost")
        << int(Catalog::Books) << ""
        << QStringList { QStringLiteral("UPDATE ") + meta + QStringLiteral(" SET isprimary = 0") } << true;
    // The same two fields in reverse order, so the unique index exists but its field list differs
    // from the catalog's.
    QTest::newRow("field list differs")
        << int(Catalog::PolicyFields) << "DATASETID;FIELDNAME"
        << QStringList { QStringLiteral("DROP INDEX \"policyfld$\""),
               QStringLiteral("CREATE UNIQUE INDEX \"policyfld$\" ON policyfld (FIELDNAME, DATASETID)") }
        << false;
    QTest::newRow("index missing") << int(Catalog::BookFields) << "ID;COLINDEX"
                                   << QStringList { QStringLiteral("DROP INDEX \"clsfield$\"") } << false;
    QTest::newRow("no metadata at all") << int(Catalog::BookFields) << "ID;COLINDEX"
                                        << QStringList { QStringLiteral("DROP TABLE ") + meta } << true;
    QTest::newRow("extra index") << int(Catalog::Books) << ""
                                 << QStringList { QStringLiteral(
                                        "CREATE INDEX \"clslist$BYNAME\" ON clslist (NAME)") }
                                 << true;
}

void TestTableRepair::indexesDifferFromCatalog()
{
    QFETCH(int, id);
    QFETCH(QString, fields);
    QFETCH(QStringList, damage);
    QFETCH(bool, opensWithoutRepair);
    const QString path = m_env->TablePath(id);
    const QString name = CatalogTableName(id);
    // Rows are dumped before the damage, so the final comparison covers the whole sequence of
    // damage, open and rebuild.
    const QStringList rows = TRefDataTestEnv::DumpRows(path, name);
    TRefDataTestEnv::ExecOn(path, damage);

    std::unique_ptr<TDBTable> probe = boundTable(id);
    QVERIFY(probe);
    // The damage must be visible to the check before any open, or the later assertions would show
    // nothing.
    QVERIFY(!CheckTableIndexes(*probe, id));

    std::unique_ptr<TDBTable> table = OpenCatalogTable(id, fields);
    QVERIFY(table);
    // The opened table is closed before the next check, so the check sees the file as the open
    // left it.
    table.reset();
    // An open that needed no repair leaves the indexes as they were; an
    // explicit rebuild then sets them right.
    QCOMPARE(CheckTableIndexes(*probe, id), !opensWithoutRepair);
    QVERIFY(RebuildTableIndexes(*probe, id));
    QVERIFY(CheckTableIndexes(*probe, id));
    QCOMPARE(TRefDataTestEnv::DumpRows(path, name), rows);
    // Neither the check nor the rebuild opens the probe or clears its read-only flag.
    QVERIFY(probe->ReadOnly());
    QVERIFY(!probe->Active());
}

void TestTableRepair::damagedIndexIsRepaired()
{
    std::vector<QVariantList> many;
    // 60 books with 8 columns each give 480 rows. Each row holds the book ID, the column index, a
    // name F1..F8, a two-part caption joined by "||" and "C".
    for (int book = 1; book <= 60; ++book) {
        for (int col = 1; col <= 8; ++col)
            many.push_back({ book, col, QString(QStringLiteral("F") + QString::number(col)),
                QString(QStringLiteral("Поле ") + QString::number(col) + QStringLiteral("||Поле ")
                    + QString::number(col)),
                "C" });
    }
    QVERIFY(m_env->WriteBookFields(many));
    const QString path = m_env->TablePath(Catalog::BookFields);
    const QStringList rows = TRefDataTestEnv::DumpRows(path, QStringLiteral("clsfield"));
    QCOMPARE(rows.size(), 480);
    // A page of the clsfield$ index is corrupted on disk; the damaged bytes are kept to compare
    // with the copy the repair leaves behind.
    QVERIFY(TRefDataTestEnv::CorruptIndexPage(path, QStringLiteral("clsfield$")));
    const QByteArray damaged = TRefDataTestEnv::FileBytes(path);

    std::unique_ptr<TDBTable> table = OpenCatalogTable(Catalog::BookFields, QStringLiteral("ID;COLINDEX"));
    QVERIFY(table);
    int count = 0;
    // Walking the whole table counts every row, so a repair that dropped or duplicated rows would
    // fail the 480 comparison.
    for (; !table->Eof(); table->Next())
        ++count;
    QCOMPARE(count, 480);
    table.reset();
    QCOMPARE(TRefDataTestEnv::DumpRows(path, QStringLiteral("clsfield")), rows);
    std::unique_ptr<TDBTable> probe = boundTable(Catalog::BookFields);
    QVERIFY(CheckTableIndexes(*probe, Catalog::BookFields));
    // The damaged file, replaced by a repaired copy, is kept beside it as it was.
    const QStringList kept
        = QDir(m_env->DatabaseDir()).entryList({ QStringLiteral("clsfield.dat.damaged-*") });
    QCOMPARE(kept.size(), 1);
    QCOMPARE(TRefDataTestEnv::FileBytes(QDir(m_env->DatabaseDir()).filePath(kept.first())), damaged);
    // No *.repair working file stays in the database directory once the repair is done.
    QVERIFY(QDir(m_env->DatabaseDir()).entryList({ QStringLiteral("*.repair") }).isEmpty());
}

void TestTableRepair::repairIsBounded()
{
    // Fields no catalog index covers: every repair succeeds and the open
    // still fails. It must end, unopened, with the rows untouched.
    const QString path = m_env->TablePath(Catalog::Books);
    const QStringList rows = TRefDataTestEnv::DumpRows(path, QStringLiteral("clslist"));
    // The open with NAME is expected to fail. The default open at the end still succeeds, so the
    // failed attempts left the file usable.
    QVERIFY(!OpenCatalogTable(Catalog::Books, QStringLiteral("NAME")));
    QCOMPARE(TRefDataTestEnv::DumpRows(path, QStringLiteral("clslist")), rows);
    QVERIFY(OpenCatalogTable(Catalog::Books));
}

void TestTableRepair::failedRebuildKeepsRows()
{
    // Two books with one ID: the catalog's unique primary index cannot be built.
    std::vector<QVariantList> books = StandardBooks();
    // A second book with ID 2, the row that makes the unique primary index impossible.
    books.push_back({ 2, QStringLiteral("Авто"), QStringLiteral("Цвета||Кольори") });
    QString error;
    QVERIFY2(
        CreateCatalogTableFile(m_env->DatabaseDir(), Catalog::Books, BookColumns(), books, &error, false),
        qPrintable(error));
    const QString path = m_env->TablePath(Catalog::Books);
    const QStringList rows = TRefDataTestEnv::DumpRows(path, QStringLiteral("clslist"));
    // Both the repair inside the open and the explicit rebuild below fail, and after each one the
    // dump still matches.
    QVERIFY(!OpenCatalogTable(Catalog::Books));
    QCOMPARE(TRefDataTestEnv::DumpRows(path, QStringLiteral("clslist")), rows);
    std::unique_ptr<TDBTable> probe = boundTable(Catalog::Books);
    QVERIFY(!RebuildTableIndexes(*probe, Catalog::Books));
    QCOMPARE(TRefDataTestEnv::DumpRows(path, QStringLiteral("clslist")), rows);
}

void TestTableRepair::repairMessages_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");

    // The first row overwrites the Books file with 4096 bytes of 'z', which is not a database, and
    // expects RepairCatalogTable to throw ERefDataError with exactly this message. The second row
    // leaves the file as written and expects a repair with no exception.
    QTest::newRow("not a database") << "text"
                                    << "Неизвестная ошибка Базы Данных # 8961";
    QTest::newRow("sound file") << ""
                                << "";
}

void TestTableRepair::repairMessages()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const QString path = m_env->TablePath(Catalog::Books);
    if (!damage.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'z'));
    }
    std::unique_ptr<TDBTable> table = boundTable(Catalog::Books);
    // Set to a known value beforehand, so the final checks compare against the flags the table had
    // going in.
    table->SetExclusive(false);
    QString raised;
    bool repaired = false;
    try {
        repaired = RepairCatalogTable(*table);
    } catch (const ERefDataError &e) {
        raised = e.Message();
    }
    QCOMPARE(raised, message);
    // repaired is true exactly when no message is expected; on the throwing row it keeps its
    // initial false.
    QCOMPARE(repaired, message.isEmpty());
    // The flags the table had are back.
    QVERIFY(table->ReadOnly());
    QVERIFY(!table->Exclusive());
}

QTEST_GUILESS_MAIN(TestTableRepair)
#include "tst_tablerepair.moc"
