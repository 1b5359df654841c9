// Starts the real designer in a private X server on the demo database, places
// two elements with the mouse, aligns them through the alignment dialog, saves
// with Ctrl+S through the save dialog (Qt's own, in Russian), undoes the
// alignment with Ctrl+Z and saves again, checks both files, keeps a
// screenshot and closes the program
// from its title bar.
#include "democonfig.h"
#include "screenfind.h"
#include "x11session.h"

#include "app/toolicons.h"
#include "document/doctemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString SaveTitle = QStringLiteral("Cохранить шаблон как");
const QString AlignTitle = QStringLiteral("Выравнивание");
constexpr uint32_t KeysymDown = 0xff54;
constexpr uint32_t KeysymReturn = 0xff0d;

// Left edges of the file's element records, in record order.
QList<double> Lefts(const QString &path)
{
    TDocTemplate tpl;
    QList<double> lefts;
    if (!tpl.LoadFromFile(path))
        return lefts;
    for (int i = 0; i < tpl.Graphs().Count(); ++i)
        lefts << tpl.Graphs().At(i)->MM(TGraphField::Left);
    return lefts;
}
// Alt+С: the mnemonic of the Russian "&Сохранить" button of Qt's file dialog.
const uint32_t KeysymCyrillicEs = 0x6d3;
const QRgb NewPageColour = qRgb(0xDE, 0xEB, 0xFA); // platform value FAEBDE

} // namespace

class TestE2ESmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeSaveAndClose();
};

void TestE2ESmoke::placeSaveAndClose()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Typed into the dialog key by key: plain lower-case ASCII only.
    const QString folder
        = QDir::tempPath() + QStringLiteral("/formtrak-e2e-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkpath(folder));
    const QString saved = folder + QStringLiteral("/smoke.xml");
    QFile::remove(saved);

    // The demo database and settings that point the designer at it.
    QString demoError;
    const QString config = WriteDemoConfig(temp.path(), &demoError);
    QVERIFY2(!config.isEmpty(), qPrintable(demoError));

    TX11Session x;
    QString error;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));

    // Message boxes (the missing-formula warning) go to the error stream.
    QProcess program;
    QVERIFY(StartDesigner(program, DesignerEnvironment(x.Display(), config, temp.path())));
    auto stop = qScopeGuard([&program] { StopDesigner(program); });

    const uint32_t window = x.WaitForWindow(MainTitle, 30000);
    QVERIFY2(window, "the main window did not appear");
    QRect frame;
    QRect page;
    QImage shot;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        frame = x.Geometry(window);
        shot = x.Grab(frame);
        page = AreaOf(shot, NewPageColour);
        if (page.width() > 100 && page.height() > 100)
            break;
        QThread::msleep(200);
    }
    QVERIFY2(page.width() > 100, "the new page is not shown");

    // Arm the edit field tool, then click on the page; twice, at different lefts.
    const QImage tool = ToolIcon(QStringLiteral("tbEditComp"))
                            .pixmap(16, 16)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    const QPoint toolAt = Find(shot, tool);
    QVERIFY2(toolAt.x() >= 0, "the edit field tool is not on screen");
    for (const QPoint &at :
        { QPoint(page.width() / 3, page.height() / 4), QPoint(page.width() / 2, page.height() / 2) }) {
        x.Click(window, toolAt);
        QThread::msleep(300);
        x.Click(window, page.topLeft() + at);
        QThread::msleep(500);
    }

    // Select both, then align their left edges through the dialog.
    x.Key('a', true);
    QThread::msleep(300);
    const QImage align
        = ToolIcon(QStringLiteral("acAlign")).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint alignAt = Find(x.Grab(x.Geometry(window)), align);
    QVERIFY2(alignAt.x() >= 0, "the alignment button is not on screen");
    x.Click(window, alignAt);
    QVERIFY2(x.WaitForWindow(AlignTitle, 15000), "the alignment dialog did not appear");
    QThread::msleep(500);
    x.Key(KeysymDown); // "по левой границе"
    QThread::msleep(200);
    x.Key(KeysymReturn);
    timer.restart();
    while (x.FindWindow(AlignTitle) && timer.elapsed() < 10000)
        QThread::msleep(100);
    QVERIFY2(!x.FindWindow(AlignTitle), "the alignment dialog did not close");
    QThread::msleep(500);
    // With no window manager the keyboard focus is lost with the dialog; a
    // click on an empty spot of the page gives it back to the designer.
    x.Click(window, page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10));
    QThread::msleep(300);

    // Ctrl+S on a new template opens the save dialog.
    x.Key('s', true);
    const uint32_t dialog = x.WaitForWindow(SaveTitle, 15000);
    QVERIFY2(dialog, "the save dialog did not appear");
    QThread::msleep(500);
    x.Key('a', true);
    x.Type(saved);
    // Only the Russian button answers Alt+С; an English one would leave the
    // dialog open and the file unwritten.
    QVERIFY(x.MapKeysym(KeysymCyrillicEs));
    x.Key(KeysymCyrillicEs, false, true);

    timer.restart();
    while (!QFile::exists(saved) && timer.elapsed() < 15000)
        QThread::msleep(100);
    QVERIFY2(QFile::exists(saved),
        qPrintable(QStringLiteral("not saved through the \"&Сохранить\" button: ") + saved));
    QThread::msleep(500);

    TDocTemplate tpl;
    QVERIFY(tpl.LoadFromFile(saved));
    QCOMPARE(tpl.TemplateName, QStringLiteral("Новый шаблон"));
    QCOMPARE(tpl.Graphs().PageCount(), 1);
    QCOMPARE(tpl.Graphs().Count(), 2);
    QCOMPARE(tpl.Graphs().At(0)->CellType(), 2);
    QVERIFY(!tpl.Guid().isEmpty());
    const QList<double> aligned = Lefts(saved);
    QCOMPARE(aligned.size(), 2);
    QCOMPARE(aligned.at(0), aligned.at(1));

    // Ctrl+Z on the page takes the alignment back; Ctrl+S writes the file again.
    x.Click(window, page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10));
    QThread::msleep(300);
    x.Key('z', true);
    QThread::msleep(300);
    x.Key('s', true);
    timer.restart();
    QList<double> undone = Lefts(saved);
    while ((undone.size() != 2 || undone == aligned) && timer.elapsed() < 15000) {
        QThread::msleep(200);
        undone = Lefts(saved);
    }
    QCOMPARE(undone.size(), 2);
    QVERIFY2(undone.at(0) < undone.at(1), "the undone alignment was saved aligned");

    QVERIFY(QDir().mkpath(QStringLiteral(FORMTRAK_ARTIFACTS)));
    const QString picture = QStringLiteral(FORMTRAK_ARTIFACTS "/formtrak-after-save.png");
    QVERIFY(x.Grab(x.Geometry(window)).save(picture));
    qInfo("screenshot: %s", qPrintable(picture));

    // Saved, so closing asks nothing and the program ends.
    x.RequestClose(window);
    QVERIFY2(program.waitForFinished(20000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile::remove(saved);
    QDir(folder).removeRecursively();
}

QTEST_MAIN(TestE2ESmoke)
#include "tst_e2e_smoke.moc"
