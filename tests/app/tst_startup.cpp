#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real program against a settings root that names no database.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutDataShowsMessageAndEnds();
};

void TestStartup::withoutDataShowsMessageAndEnds()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.filePath(QStringLiteral("system")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Messages go to the error stream instead of waiting for a click.
    env.insert(QStringLiteral("FORMTRAK_UNATTENDED"), QStringLiteral("1"));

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
    // Nothing of the designer's own state was written: no window existed.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("config/Korvell/Formtrak.conf"))));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
