#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real program against a settings root that names no database, or
// a database server nobody answers for.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutDataShowsMessageAndEnds_data();
    void withoutDataShowsMessageAndEnds();
};

void TestStartup::withoutDataShowsMessageAndEnds_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no database in the settings") << QString() << QString();
    // Port 1 on the loopback: refused at once, no password asked.
    QTest::newRow("server not listening")
        << QStringLiteral("postgresql://reader@127.0.0.1:1/formtrak") << QStringLiteral("cannot be reached");
}

void TestStartup::withoutDataShowsMessageAndEnds()
{
    QFETCH(QString, policy);
    QFETCH(QString, reason);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    if (!policy.isEmpty()) {
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("config/Korvell"))));
        QFile conf(root.filePath(QStringLiteral("config/Korvell/Assurix.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nPolicy=" + policy.toUtf8() + "\n");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.filePath(QStringLiteral("system")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Messages go to the error stream instead of waiting for a click.
    env.insert(QStringLiteral("FORMTRAK_UNATTENDED"), QStringLiteral("1"));
    const QString log = root.filePath(QStringLiteral("messages.log"));
    env.insert(QStringLiteral("FORMTRAK_MESSAGE_LOG"), log);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(FORMTRAK_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // A main window would keep the program running; it must end by itself.
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program kept running");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("Ошибка: Нет доступа к данным. Приложение аварийно завершено.")),
        qPrintable(errors));
    // The one message shown: a folder's failure keeps the one sentence, a
    // server's says why on a second line.
    QFile shown(log);
    QVERIFY(shown.open(QIODevice::ReadOnly));
    const QString expected = QStringLiteral("Ошибка\tНет доступа к данным. Приложение аварийно завершено.")
        + (reason.isEmpty() ? QString() : QStringLiteral("\\n"));
    const QStringList lines = QString::fromUtf8(shown.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    if (reason.isEmpty())
        QCOMPARE(lines.at(0), expected);
    else
        QVERIFY2(lines.at(0).startsWith(expected) && lines.at(0).contains(reason), qPrintable(lines.at(0)));
    // Nothing of the designer's own state was written: no window existed.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("config/Korvell/Formtrak.conf"))));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
