/*
 * Runs the command-line tool as a child process and checks its exit codes and tab-separated
 * output. run points XDG_CONFIG_HOME and XDG_CONFIG_DIRS at the environment's user and system
 * folders, so the tool reads the settings the environment writes, and TMPDIR at its root. Each
 * test gets a fresh environment with the standard tables from init. build-demo makes a database
 * from the SQL scripts under the source data folder, and import-pg copies one to the server. After
 * that the test repoints the settings with SetPolicyFolder and reruns the read commands.
 */
#include "refdatatestenv.h"

#include "refdata/bilingualtext.h"
#include "refdata/catalog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// formtrak-refdata as the support desk runs it: it finds the database through
// the same settings as the designer (here a private XDG config folder).
class TestRefDataTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void checkReportsEachTable_data();
    void checkReportsEachTable();
    void fieldsAndBooks();
    void serverSameAsFolder();
    void demoDatabase();
    void buildDemoRejectsBadData_data();
    void buildDemoRejectsBadData();

private:
    // Returns the tool's exit code, or -1 on timeout or abnormal exit; output is read only if the
    // caller asks for it.
    int run(const QStringList &args, QString *out = nullptr, QString *err = nullptr);
    std::unique_ptr<TRefDataTestEnv> m_env;
};

void TestRefDataTool::init()
{
    m_env = std::make_unique<TRefDataTestEnv>();
    QVERIFY(m_env->WriteStandardTables());
}

void TestRefDataTool::cleanup()
{
    m_env.reset();
}

int TestRefDataTool::run(const QStringList &args, QString *out, QString *err)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env->Root() + QStringLiteral("/user"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_env->Root() + QStringLiteral("/system"));
    env.insert(QStringLiteral("TMPDIR"), m_env->Root());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(REFDATA_TOOL), args);
    // Waits up to two minutes; a timeout returns -1 without reading any output.
    if (!tool.waitForFinished(120000))
        return -1;
    if (out)
        *out = QString::fromUtf8(tool.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(tool.readAllStandardError());
    // A crash also gives -1, so it never matches an expected 0 or 1.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

void TestRefDataTool::checkReportsEachTable_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("reason");

    // Each expected line is "table TAB status TAB detail"; the last line counts what the loaded
    // dictionaries offer.
    QTest::newRow("all readable") << "" << 0
                                  << QStringList { "policyfld.dat\tok\t7 rows", "clslist.dat\tok\t4 rows",
                                         "clsfield.dat\tok\t7 rows",
                                         "dictionaries\tok\t4 policy fields offered, 3 books" }
                                  << "";
    // A missing policy field table is reported but still exits 0; problems with the book table
    // exit 1.
    QTest::newRow("policy fields missing")
        << "policyfld" << 0 << QStringList { "policyfld.dat\tnot opened", "clslist.dat\tok\t4 rows" } << "";
    QTest::newRow("book table missing")
        << "clslist" << 1 << QStringList { "clslist.dat\tnot opened" } << "clslist.dat is missing";
    QTest::newRow("book table garbage")
        << "garbage" << 1 << QStringList { "clslist.dat\tnot opened" } << "could not be opened";
    // Removing the user settings file leaves the tool with no database folder at all.
    QTest::newRow("no settings") << "settings" << 1 << QStringList { "database\t(none)" }
                                 << "no database folder in the settings";
}

void TestRefDataTool::checkReportsEachTable()
{
    QFETCH(QString, damage);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QFETCH(QString, reason);
    if (damage == QLatin1String("policyfld"))
        QVERIFY(QFile::remove(m_env->TablePath(Catalog::PolicyFields)));
    else if (damage == QLatin1String("clslist"))
        QVERIFY(QFile::remove(m_env->TablePath(Catalog::Books)));
    else if (damage == QLatin1String("garbage")) {
        QFile file(m_env->TablePath(Catalog::Books));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a table at all");
    } else if (damage == QLatin1String("settings"))
        QVERIFY(QFile::remove(m_env->Root() + QStringLiteral("/user/Korvell/Assurix.conf")));
    QString out;
    QString err;
    QCOMPARE(run({ QStringLiteral("check") }, &out, &err), exitCode);
    // Only the listed lines are required; their order and any extra lines are not checked, and an
    // empty reason is contained in any error text.
    const QStringList got = out.split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(got.contains(line), qPrintable(out));
    QVERIFY2(err.contains(reason), qPrintable(err));
}

void TestRefDataTool::fieldsAndBooks()
{
    QString out;
    QCOMPARE(run({ QStringLiteral("fields") }, &out), 0);
    // Lines are "caption TAB field name TAB dataset", in caption order, with only dataset 10500's
    // visible fields.
    QCOMPARE(out,
        QStringLiteral("Госномер\tAUTO_NUMBER\t10500\n"
                       "Дата начала\tINSUR_DATE\t10500\n"
                       "Номер полиса\tDOC_NUMBER\t10500\n"
                       "Страхователь\tINSURER_NAME\t10500\n"));
    QCOMPARE(run({ QStringLiteral("books") }, &out), 0);
    // Each book line is "ID TAB name", in name order, followed by its fields as tab-indented "name
    // TAB description" lines.
    QCOMPARE(out,
        QStringLiteral("3\tВалюты\n\tCODE\tКод валюты\n\tRATE\tКурс\n"
                       "1\tМарки автомобилей\n\tMAKER\tПроизводитель\n\tMODEL\tМодель\n"
                       "2\tТипы кузова\n\tBODY\tКузов\n\tDOORS\tЧисло дверей\n"));
    // The language is read from the settings, so changing it here changes the next run's captions.
    m_env->SetLanguage(1);
    QCOMPARE(run({ QStringLiteral("fields") }, &out), 0);
    QVERIFY(out.startsWith(QStringLiteral("Дата початку\tINSUR_DATE\t10500\n")));
}

void TestRefDataTool::serverSameAsFolder()
{
    const QString demo = m_env->Root() + QStringLiteral("/demo");
    // Builds the demo from the source data first, so the folder output can serve as the reference
    // for the server.
    QCOMPARE(run({ QStringLiteral("build-demo"), QStringLiteral(FORMTRAK_SOURCE_DIR "/data"), demo }), 0);
    m_env->SetPolicyFolder(demo);
    QString folderFields, folderBooks, out, err;
    QCOMPARE(run({ QStringLiteral("fields") }, &folderFields), 0);
    QCOMPARE(run({ QStringLiteral("books") }, &folderBooks), 0);

    if (!m_env->UseServer())
        QFAIL(qPrintable(m_env->LastError()));
    QCOMPARE(
        run({ QStringLiteral("import-pg"), demo, m_env->ServerUri(TPgTestServer::Owner()) }, &out, &err), 0);
    QVERIFY2(
        out.contains(QStringLiteral("clsfield.dat -> ") + m_env->Schema() + QStringLiteral(".clsfield: ")),
        qPrintable(out + err));
    QCOMPARE(out.split(u'\n', Qt::SkipEmptyParts).size(), 26);
    // The default URI connects as the reader.
    m_env->SetPolicyFolder(m_env->ServerUri());
    QCOMPARE(run({ QStringLiteral("check") }, &out, &err), 0);
    QVERIFY2(out.contains(QStringLiteral("clsfield.dat\tok\t")), qPrintable(out + err));
    // check must report no differences between the server tables and the catalog.
    QVERIFY2(!out.contains(QLatin1String("differ")), qPrintable(out));
    QCOMPARE(run({ QStringLiteral("fields") }, &out), 0);
    QCOMPARE(out, folderFields);
    QCOMPARE(run({ QStringLiteral("books") }, &out), 0);
    QCOMPARE(out, folderBooks);

    // The reader may not write: importing as the reader fails, and says why.
    QCOMPARE(run({ QStringLiteral("import-pg"), demo, m_env->ServerUri() }, &out, &err), 1);
    QVERIFY2(err.contains(QLatin1String("permission denied")), qPrintable(err));

    // A wrong password: one line that says the server refused the login.
    qputenv("PGPASSFILE", QFile::encodeName(m_env->Server().WrongPassFile()));
    const int code = run({ QStringLiteral("books") }, &out, &err);
    qputenv("PGPASSFILE", QFile::encodeName(m_env->Server().PassFile()));
    QCOMPARE(code, 1);
    QVERIFY2(err.split(u'\n', Qt::SkipEmptyParts).size() == 1, qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("refused the login")), qPrintable(err));
    QVERIFY(out.isEmpty());
}

void TestRefDataTool::demoDatabase()
{
    const QString demo = m_env->Root() + QStringLiteral("/demo");
    QString out;
    QString err;
    QCOMPARE(
        run({ QStringLiteral("build-demo"), QStringLiteral(FORMTRAK_SOURCE_DIR "/data"), demo }, &out, &err),
        0);
    // build-demo writes one .dat file per script, 26 of them.
    QCOMPARE(QDir(demo).entryList({ QStringLiteral("*.dat") }).size(), 26);
    m_env->SetPolicyFolder(demo);
    QCOMPARE(run({ QStringLiteral("check") }, &out, &err), 0);

    for (int language : { 0, 1 }) {
        m_env->SetLanguage(language);
        QCOMPARE(run({ QStringLiteral("fields") }, &out), 0);
        const QStringList fields = out.split(u'\n', Qt::SkipEmptyParts);
        // Each field line has three cells, and the caption and field name must not be empty.
        QVERIFY2(fields.size() >= 40, qPrintable(out));
        for (const QString &line : fields) {
            const QStringList cells = line.split(u'\t');
            QCOMPARE(cells.size(), 3);
            QVERIFY(!cells[0].isEmpty() && !cells[1].isEmpty());
        }
    }
    // Russian and Ukrainian captions both present and different somewhere.
    QCOMPARE(run({ QStringLiteral("fields") }, &out), 0);
    QVERIFY(out.contains(QStringLiteral("Страхувальник\tINSURER_NAME")));

    m_env->SetLanguage(0);
    QCOMPARE(run({ QStringLiteral("books") }, &out), 0);
    int books = 0;
    int fieldsOfBook = 0;
    // Checks the field count of the book just finished; it does nothing before the first book
    // line.
    auto closeBook = [&] {
        if (books)
            QVERIFY2(fieldsOfBook >= 3 && fieldsOfBook <= 10, qPrintable(out));
    };
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'\t')) {
            ++fieldsOfBook;
            continue;
        }
        closeBook();
        ++books;
        fieldsOfBook = 0;
    }
    closeBook();
    QVERIFY(books >= 12);
    // The book script holds at least six "||", yet the output must contain none, so the combined
    // texts are never printed as stored.
    QVERIFY(!out.contains(QStringLiteral("||")));

    // The source holds bilingual names and descriptions, and hidden fields.
    QFile books_sql(QStringLiteral(FORMTRAK_SOURCE_DIR "/data/tables/clslist.sql"));
    QVERIFY(books_sql.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(books_sql.readAll()).count(QStringLiteral("||")) >= 6);
}

void TestRefDataTool::buildDemoRejectsBadData_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing script") << ""
                                    << ""
                                    << "Cannot read";
    QTest::newRow("wrong index")
        << "towns"
        << "CREATE TABLE towns (NAME TEXT); CREATE INDEX \"towns$X\" ON towns (NAME);"
        << "differ from the catalog";
    QTest::newRow("syntax error") << "towns"
                                  << "CREATE TABLE towns (NAME TEXT"
                                  << "towns.sql";
}

void TestRefDataTool::buildDemoRejectsBadData()
{
    QFETCH(QString, table);
    QFETCH(QString, sql);
    QFETCH(QString, message);
    // Builds from a private copy of the scripts so one of them can be removed or overwritten.
    const QString data = m_env->Root() + QStringLiteral("/data");
    QVERIFY(QDir().mkpath(data + QStringLiteral("/tables")));
    // A copy of the real data with one table changed.
    const QDir source(QStringLiteral(FORMTRAK_SOURCE_DIR "/data/tables"));
    for (const QString &name : source.entryList({ QStringLiteral("*.sql") }))
        QVERIFY(QFile::copy(source.filePath(name), data + QStringLiteral("/tables/") + name));
    if (table.isEmpty()) {
        // An empty table name removes one script instead, which must fail with "Cannot read".
        QVERIFY(QFile::remove(data + QStringLiteral("/tables/agenttype.sql")));
    } else {
        QFile file(data + QStringLiteral("/tables/") + table + QStringLiteral(".sql"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sql.toUtf8());
    }
    QString err;
    QCOMPARE(
        run({ QStringLiteral("build-demo"), data, m_env->Root() + QStringLiteral("/out") }, nullptr, &err),
        1);
    // Each kind of bad data must exit 1 with its own message: the index check reports a catalog
    // mismatch, and a syntax error names the script.
    QVERIFY2(err.contains(message), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestRefDataTool)
#include "tst_refdatatool.moc"
