// Starts the real designer with a template on its command line, changes it,
// waits for the recovery copy and kills the program; the next start offers
// the copy back (answered "no" unattended, which removes it) and ends normally.
#include "democonfig.h"
#include "screenfind.h"
#include "x11session.h"

#include "document/doctemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
const QString MainTitle = QStringLiteral("Конструктор шаблонов");
constexpr uint32_t KeysymRight = 0xff53;

QStringList Copies(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("session-*.xml") }, QDir::Files);
}

} // namespace

class TestE2ERecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDesignersWorkIsOffered();
};

void TestE2ERecovery::killedDesignersWorkIsOffered()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString file = temp.filePath(QStringLiteral("policy.xml"));
    QVERIFY(QFile::copy(QStringLiteral(FORMTRAK_SOURCE_DIR "/tests/fixtures/app/two-pages.xml"), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    TDocTemplate tpl;
    QVERIFY(tpl.LoadFromFile(file));
    const int c = tpl.PageColor;
    const QRgb pageColour = qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    QFile own(file);
    QVERIFY(own.open(QIODevice::ReadOnly));
    const QByteArray ownBytes = own.readAll();
    own.close();

    QString demoError;
    const QString config = WriteDemoConfig(temp.path(), &demoError);
    QVERIFY2(!config.isEmpty(), qPrintable(demoError));
    // A copy every second instead of every two minutes.
    QFile designer(config + QStringLiteral("/Korvell/Formtrak.conf"));
    QVERIFY(designer.open(QIODevice::WriteOnly));
    designer.write("[General]\nAutoSaveSeconds=1\n");
    designer.close();
    const QString data = temp.filePath(QStringLiteral("data"));
    const QString recovery = data + QStringLiteral("/Korvell/Formtrak/recovery");

    TX11Session x;
    QString error;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    QProcessEnvironment env = DesignerEnvironment(x.Display(), config, temp.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);

    QProcess first;
    QVERIFY(StartDesigner(first, env, { file }));
    auto stopFirst = qScopeGuard([&first] { StopDesigner(first); });
    // The file of the command line is the one shown.
    const uint32_t window = x.WaitForWindow(MainTitle + QStringLiteral(" - policy.xml"), 30000);
    QVERIFY2(window, "the template of the command line was not opened");

    QRect page;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        page = AreaOf(x.Grab(x.Geometry(window)), pageColour);
        if (page.width() > 100 && page.height() > 100)
            break;
        QThread::msleep(200);
    }
    QVERIFY2(page.width() > 100, "the page is not shown");
    // Select every element of the page and move them right: an unsaved change.
    x.Click(window, page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10));
    QThread::msleep(300);
    x.Key('a', true);
    QThread::msleep(300);
    for (int i = 0; i < 5; ++i) {
        x.Key(KeysymRight);
        QThread::msleep(100);
    }

    timer.restart();
    while (Copies(recovery).isEmpty() && timer.elapsed() < 20000)
        QThread::msleep(200);
    QVERIFY2(!Copies(recovery).isEmpty(), "no recovery copy was written");
    TDocTemplate copy;
    QVERIFY(copy.LoadFromFile(QDir(recovery).filePath(Copies(recovery).constFirst())));
    QCOMPARE(copy.Graphs().Count(), tpl.Graphs().Count());
    bool moved = false;
    for (int i = 0; i < copy.Graphs().Count(); ++i)
        moved = moved
            || copy.Graphs().At(i)->MM(TGraphField::Left) > tpl.Graphs().At(i)->MM(TGraphField::Left) + 0.1;
    QVERIFY2(moved, "the copy does not hold the change");

    // The crash: the copy stays, the user's file is as it was.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(Copies(recovery).size(), 1);
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), ownBytes);
    own.close();

    QProcess second;
    QVERIFY(StartDesigner(second, env, {}, true));
    auto stopSecond = qScopeGuard([&second] { StopDesigner(second); });
    QString said;
    timer.restart();
    while (!said.contains(QStringLiteral("Восстановить несохранённый шаблон")) && timer.elapsed() < 30000) {
        second.waitForReadyRead(200);
        said += QString::fromUtf8(second.readAllStandardError());
    }
    QVERIFY2(
        said.contains(QStringLiteral("Восстановить несохранённый шаблон ") + QDir::toNativeSeparators(file)),
        qPrintable(said));
    // Declined: the copy is gone.
    timer.restart();
    while (!Copies(recovery).isEmpty() && timer.elapsed() < 10000)
        QThread::msleep(100);
    QVERIFY(Copies(recovery).isEmpty());

    const uint32_t next = x.WaitForWindow(MainTitle, 30000);
    QVERIFY(next);
    x.RequestClose(next);
    QVERIFY2(second.waitForFinished(20000), "the program did not end");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

QTEST_MAIN(TestE2ERecovery)
#include "tst_e2e_recovery.moc"
