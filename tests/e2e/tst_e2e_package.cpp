// The Debian package as a desktop sees it: unpacked into a scratch prefix
// (never into the system), its desktop entry valid, its MIME type and entry
// registered there the way the system's triggers do it, a template file
// recognised as ours, and opening it (xdg-open, as a double click does)
// starts the packaged designer with that file in a private X server.
#include "accessbus.h"
#include "democonfig.h"
#include "x11session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString MimeType = QStringLiteral("application/x-formtrak-template");

struct TRun
{
    bool ok = false;
    QString output; // standard output and errors
    QString said; // the command and its output, for a failure's message
};

// Output goes to a file, not a pipe: a program started by the command (the
// designer by xdg-open) keeps writing there after the command has ended.
TRun Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
    const QString &log, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(log);
    process.setStandardErrorFile(log, QIODevice::Append);
    process.start(program, arguments);
    TRun run;
    run.ok = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    QFile said(log);
    if (said.open(QIODevice::ReadOnly))
        run.output = QString::fromLocal8Bit(said.readAll()).trimmed();
    run.said
        = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + run.output;
    if (process.error() != QProcess::UnknownError)
        run.said += QLatin1Char(' ') + process.errorString();
    return run;
}
} // namespace

class TestE2EPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templateOpensInPackagedDesigner();
};

void TestE2EPackage::templateOpensInPackagedDesigner()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString prefix = temp.filePath(QStringLiteral("root"));
    const QString share = prefix + QStringLiteral("/usr/share");
    const QString log = temp.filePath(QStringLiteral("command.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    // The package of this build, made here: no other test's output is read.
    const QString packages = temp.filePath(QStringLiteral("package"));
    TRun run = Run(QStringLiteral(FORMTRAK_CPACK),
        { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
            QStringLiteral(FORMTRAK_CPACK_CONFIG), QStringLiteral("-B"), packages, QStringLiteral("-D"),
            QStringLiteral("CPACK_OUTPUT_FILE_PREFIX=") + packages },
        env, log, 300000);
    QVERIFY2(run.ok, qPrintable(run.said));
    const QStringList debs = QDir(packages).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = QDir(packages).filePath(debs.constFirst());
    run = Run(QStringLiteral(FORMTRAK_DPKG_DEB), { QStringLiteral("-x"), deb, prefix }, env, log);
    QVERIFY2(run.ok, qPrintable(run.said));
    const QString desktop = share + QStringLiteral("/applications/formtrak.desktop");
    run = Run(QStringLiteral(FORMTRAK_DESKTOP_FILE_VALIDATE), { desktop }, env, log);
    QVERIFY2(run.ok && run.output.isEmpty(), qPrintable(run.said));

    // What the MIME and desktop triggers of an installation do, in the prefix.
    run = Run(QStringLiteral(FORMTRAK_UPDATE_MIME_DATABASE), { share + QStringLiteral("/mime") }, env, log);
    QVERIFY2(run.ok, qPrintable(run.said));
    run = Run(QStringLiteral(FORMTRAK_UPDATE_DESKTOP_DATABASE), { share + QStringLiteral("/applications") },
        env, log);
    QVERIFY2(run.ok, qPrintable(run.said));

    QString error;
    const QString config = WriteDemoConfig(temp.path(), &error);
    QVERIFY2(!config.isEmpty(), qPrintable(error));
    TX11Session x;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    // gio wants a session bus; without one it would start one of its own
    // that outlives the test.
    TAccessBus bus;
    QVERIFY2(bus.Start(x.Display(), &error), qPrintable(error));
    env = DesignerEnvironment(x.Display(), config, temp.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    // The prefix comes first; the system's own types (XML) stay known.
    env.insert(QStringLiteral("XDG_DATA_HOME"), temp.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), share + QStringLiteral(":/usr/local/share:/usr/share"));
    env.insert(
        QStringLiteral("PATH"), prefix + QStringLiteral("/usr/bin:") + env.value(QStringLiteral("PATH")));
    // A desktop whose opener is gio, as GNOME and its kin are.
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));

    // A template is told from other XML by its content; its name is plain.
    const QString file = temp.filePath(QStringLiteral("policy.xml"));
    QVERIFY(QFile::copy(QStringLiteral(FORMTRAK_SOURCE_DIR "/tests/fixtures/app/two-pages.xml"), file));
    const QString other = temp.filePath(QStringLiteral("other.xml"));
    QFile plain(other);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("<?xml version=\"1.0\"?>\n<catalog><item/></catalog>\n");
    plain.close();
    run = Run(QStringLiteral(FORMTRAK_XDG_MIME),
        { QStringLiteral("query"), QStringLiteral("filetype"), file }, env, log);
    QVERIFY2(run.ok && run.output == MimeType, qPrintable(run.said));
    run = Run(QStringLiteral(FORMTRAK_XDG_MIME),
        { QStringLiteral("query"), QStringLiteral("filetype"), other }, env, log);
    QVERIFY2(run.ok && !run.output.contains(MimeType), qPrintable(run.said));
    run = Run(QStringLiteral(FORMTRAK_XDG_MIME),
        { QStringLiteral("query"), QStringLiteral("default"), MimeType }, env, log);
    QVERIFY2(run.ok && run.output == QStringLiteral("formtrak.desktop"), qPrintable(run.said));

    // The double click: the packaged designer shows the file.
    run = Run(QStringLiteral(FORMTRAK_XDG_OPEN), { file }, env, log);
    QVERIFY2(run.ok, qPrintable(run.said));
    const uint32_t window = x.WaitForWindow(QStringLiteral("Конструктор шаблонов - policy.xml"), 30000);
    QVERIFY2(window, "the designer did not open the template");
    x.RequestClose(window);
    QVERIFY2(x.WaitGone(QStringLiteral("Конструктор шаблонов"), 30000), "the designer did not close");
    QCOMPARE(DesignerMessages(temp.path()), QStringList());
}

QTEST_MAIN(TestE2EPackage)
#include "tst_e2e_package.moc"
