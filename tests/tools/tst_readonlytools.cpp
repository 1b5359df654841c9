/*
 * Runs each read-only command of the template, formula and refdata tools as a child process, with
 * the XDG configuration directories pointed into a fresh temporary directory. It compares
 * snapshots of every file under the user configuration directory, taken before and after. init
 * creates that directory empty, plus a small formula file. run sets the environment, and runAll
 * runs every command once and keeps the stderr of the template validate command. settingsFiles
 * produces the snapshot. One test starts with no settings at all; the other starts with a demo
 * database and a settings file naming it.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The commands that only read leave the user's settings as they were: no
// file made where there was none, no byte changed where there was one.
class TestReadOnlyTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void nothingCreatedWithoutSettings();
    void settingsUntouched();

private:
    struct TRun
    {
        int code = -1;
        QString out;
        QString err;
    };
    TRun run(const QString &tool, const QStringList &args);
    // Every read-only command once; fails the test on a crash or a usage error.
    void runAll();
    // Files below the settings root, with their size and time of change.
    QStringList settingsFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_validateErr;
};

void TestReadOnlyTools::init()
{
    // A new temporary directory for each test, so a file created by one test cannot carry over
    // into the other.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the user directory is created; the system directory named in XDG_CONFIG_DIRS is not.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("user"))));
    QFile formula(m_dir->filePath(QStringLiteral("formula.txt")));
    QVERIFY(formula.open(QIODevice::WriteOnly));
    formula.write("[Параметры]\nA=1\n");
}

TestReadOnlyTools::TRun TestReadOnlyTools::run(const QString &tool, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("user")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_dir->filePath(QStringLiteral("system")));
    // The offscreen platform lets the tools start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(tool, args);
    TRun r;
    // A timeout leaves code -1, which runAll rejects.
    if (!p.waitForFinished(120000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void TestReadOnlyTools::runAll()
{
    const QString templ = QStringLiteral(FORMTRAK_FIXTURES "/tools/print-sample.xml");
    const QString pdf = m_dir->filePath(QStringLiteral("out.pdf"));
    const struct
    {
        QString tool;
        QStringList args;
    } commands[] = {
        { QStringLiteral(TEMPLATE_TOOL), { QStringLiteral("check"), templ } },
        { QStringLiteral(TEMPLATE_TOOL), { QStringLiteral("validate"), templ } },
        { QStringLiteral(TEMPLATE_TOOL), { QStringLiteral("dump"), templ } },
        { QStringLiteral(TEMPLATE_TOOL), { QStringLiteral("print"), templ, pdf } },
        { QStringLiteral(FORMULA_TOOL),
            { QStringLiteral("check"), m_dir->filePath(QStringLiteral("formula.txt")) } },
        { QStringLiteral(REFDATA_TOOL), { QStringLiteral("check") } },
        { QStringLiteral(REFDATA_TOOL), { QStringLiteral("fields") } },
        { QStringLiteral(REFDATA_TOOL), { QStringLiteral("books") } },
    };
    for (const auto &c : commands) {
        const TRun r = run(c.tool, c.args);
        // The tool's file name and the command, used in the failure message.
        const QString what = QFileInfo(c.tool).fileName() + u' ' + c.args.first();
        // 1 is an answer (a problem found, no database); 2 and a crash are not.
        QVERIFY2(r.code == 0 || r.code == 1, qPrintable(what + QStringLiteral(": ") + r.err));
        // Only the template tool's validate output is kept, for the tests' checks on whether
        // bindings were checked.
        if (c.args.first() == QLatin1String("validate") && c.tool == QLatin1String(TEMPLATE_TOOL))
            m_validateErr = r.err;
    }
}

QStringList TestReadOnlyTools::settingsFiles() const
{
    QStringList files;
    QDirIterator it(m_dir->filePath(QStringLiteral("user")),
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile file(info.filePath());
        // A file that cannot be opened is recorded with empty content.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The content in hex catches any changed byte; the change time to the millisecond catches
        // a rewrite with the same bytes.
        files << info.filePath() + u' ' + QString::fromLatin1(bytes.toHex()) + u' '
                + info.lastModified().toString(Qt::ISODateWithMs);
    }
    // Sorted, so the comparison does not depend on directory iteration order.
    files.sort();
    return files;
}

void TestReadOnlyTools::nothingCreatedWithoutSettings()
{
    runAll();
    QCOMPARE(settingsFiles(), QStringList());
    // The bindings cannot be checked, and validate says so in one line.
    const QStringList lines = m_validateErr.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("are not checked")), qPrintable(lines.first()));
}

void TestReadOnlyTools::settingsUntouched()
{
    const QString db = m_dir->filePath(QStringLiteral("policy"));
    // build-demo creates the policy database from the source data directory; it must exit with 0
    // before any settings file exists.
    const TRun built = run(QStringLiteral(REFDATA_TOOL),
        { QStringLiteral("build-demo"), QStringLiteral(FORMTRAK_SOURCE_DIR "/data"), db });
    QVERIFY2(built.code == 0, qPrintable(built.err));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("user/Korvell"))));
    QFile conf(m_dir->filePath(QStringLiteral("user/Korvell/Assurix.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // A settings file in the user directory pointing at the new database, so validate has a
    // database to check bindings against.
    conf.write("[General]\nPolicy=" + QFile::encodeName(db) + "\n\n[Settings]\nLanguage=1\n");
    conf.close();
    const QStringList before = settingsFiles();
    QTest::qWait(20); // a rewrite would show in the time of change
    runAll();
    QCOMPARE(settingsFiles(), before);
    // With a database configured, validate must not report unchecked bindings.
    QVERIFY2(!m_validateErr.contains(QLatin1String("not checked")), qPrintable(m_validateErr));
}

QTEST_GUILESS_MAIN(TestReadOnlyTools)
#include "tst_readonlytools.moc"
