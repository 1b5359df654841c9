// Starts the real designer with a template on its command line, changes it,
// waits for the recovery copy and kills the program; the next start offers
// the copy back (answered "no" unattended, which removes it) and ends
// normally. The offer is the only message shown.
#include "democonfig.h"
#include "screenfind.h"
#include "x11session.h"

#include "document/doctemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
    void cleanup();

private:
    QString home; // the designer's HOME: its message log is there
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
    home = temp.path();
    QProcessEnvironment env = DesignerEnvironment(x.Display(), config, home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);

    QProcess first;
    QVERIFY(StartDesigner(first, env, { file }));
    auto stopFirst = qScopeGuard([&first] { StopDesigner(first); });
    // The file of the command line is the one shown.
    const uint32_t window = x.WaitForWindow(MainTitle + QStringLiteral(" - policy.xml"), 30000);
    QVERIFY2(window, "the template of the command line was not opened");

    QRect page;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     page = AreaOf(x.Grab(x.Geometry(window)), pageColour);
                     return page.width() > 100 && page.height() > 100;
                 },
                 30000),
        "the page is not shown");
    // Select every element of the page and move them right: an unsaved change.
    x.Click(window, page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10));
    QVERIFY2(x.WaitForFocus(window), "the page did not take the keyboard focus");
    x.Key('a', true);
    for (int i = 0; i < 5; ++i)
        x.Key(KeysymRight);

    // A copy that reads whole and holds the change (one may be half written,
    // or written before the moves were taken).
    const auto movedCopy = [&] {
        const QStringList copies = Copies(recovery);
        if (copies.isEmpty())
            return false;
        TDocTemplate copy;
        if (!LoadWhole(QDir(recovery).filePath(copies.constFirst()), &copy)
            || copy.Graphs().Count() != tpl.Graphs().Count())
            return false;
        for (int i = 0; i < copy.Graphs().Count(); ++i) {
            if (copy.Graphs().At(i)->MM(TGraphField::Left) > tpl.Graphs().At(i)->MM(TGraphField::Left) + 0.1)
                return true;
        }
        return false;
    };
    QVERIFY2(QTest::qWaitFor(movedCopy, 30000),
        qPrintable(QStringLiteral("no recovery copy holds the change: ") + Copies(recovery).join(u' ')));

    // The crash: the copy stays, the user's file is as it was.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(Copies(recovery).size(), 1);
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), ownBytes);
    own.close();
    QCOMPARE(DesignerMessages(home), QStringList());

    QProcess second;
    QVERIFY(StartDesigner(second, env));
    auto stopSecond = qScopeGuard([&second] { StopDesigner(second); });
    const QString offer
        = QStringLiteral("Восстановить несохранённый шаблон ") + QDir::toNativeSeparators(file);
    QVERIFY2(WaitForMessage(home, offer), qPrintable(DesignerMessages(home).join(u'\n')));
    // Declined: the copy is gone.
    QVERIFY(QTest::qWaitFor([&] { return Copies(recovery).isEmpty(); }, 30000));

    const uint32_t next = x.WaitForWindow(MainTitle, 30000);
    QVERIFY(next);
    x.RequestClose(next);
    QVERIFY2(second.waitForFinished(30000), "the program did not end");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // That question and nothing else.
    const QStringList said = DesignerMessages(home);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.at(0).contains(offer), qPrintable(said.at(0)));
}

void TestE2ERecovery::cleanup()
{
    // What the designer said tells why a step's state never came.
    if (QTest::currentTestFailed() && !home.isEmpty())
        qWarning("messages: %s", qPrintable(DesignerMessages(home).join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestE2ERecovery)
#include "tst_e2e_recovery.moc"
