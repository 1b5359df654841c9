// Starts the real designer in a private X server on the demo database, places
// two elements with the mouse, aligns them through the alignment dialog, saves
// with Ctrl+S through the save dialog (Qt's own, in Russian), undoes the
// alignment with Ctrl+Z and saves again, checks both files, keeps a
// screenshot and closes the program from its title bar. Every step waits for
// the state it needs (a window, the keyboard focus, a file); the messages
// shown are exactly the ones expected.
#include "democonfig.h"
#include "screenfind.h"
#include "x11session.h"

#include "app/toolicons.h"
#include "document/doctemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString SaveTitle = QStringLiteral("Cохранить шаблон как");
const QString AlignTitle = QStringLiteral("Выравнивание");
constexpr uint32_t KeysymDown = 0xff54;
constexpr uint32_t KeysymReturn = 0xff0d;

// Left edges of the file's element records, in record order; none while
// the file is not there.
QList<double> Lefts(const QString &path)
{
    TDocTemplate tpl;
    QList<double> lefts;
    if (!LoadWhole(path, &tpl))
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
    void cleanup();

private:
    QString home; // the designer's HOME: its message log is there
};

void TestE2ESmoke::placeSaveAndClose()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Typed into the dialog key by key: plain lower-case ASCII only.
    const QString folder
        = QDir::tempPath() + QStringLiteral("/formtrak-e2e-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkpath(folder));
    auto removeFolder = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QString saved = folder + QStringLiteral("/smoke.xml");
    QFile::remove(saved);

    // The demo database and settings that point the designer at it.
    QString demoError;
    const QString config = WriteDemoConfig(temp.path(), &demoError);
    QVERIFY2(!config.isEmpty(), qPrintable(demoError));
    home = temp.path();

    TX11Session x;
    QString error;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    // Alt+С presses the Russian "&Сохранить" button of Qt's file dialog; the
    // letter is put on the keyboard before the designer reads its keymap.
    QVERIFY(x.MapKeysym(KeysymCyrillicEs));

    QProcess program;
    QVERIFY(StartDesigner(program, DesignerEnvironment(x.Display(), config, home)));
    auto stop = qScopeGuard([&program] { StopDesigner(program); });

    const uint32_t window = x.WaitForWindow(MainTitle, 30000);
    QVERIFY2(window, "the main window did not appear");
    QRect page;
    QImage shot;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     shot = x.Grab(x.Geometry(window));
                     page = AreaOf(shot, NewPageColour);
                     return page.width() > 100 && page.height() > 100;
                 },
                 30000),
        "the new page is not shown");

    // Arm the edit field tool, then click on the page; twice, at different
    // lefts. The designer takes the clicks in the order sent.
    const QImage tool = ToolIcon(QStringLiteral("tbEditComp"))
                            .pixmap(16, 16)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    const QPoint toolAt = Find(shot, tool);
    QVERIFY2(toolAt.x() >= 0, "the edit field tool is not on screen");
    for (const QPoint &at :
        { QPoint(page.width() / 3, page.height() / 4), QPoint(page.width() / 2, page.height() / 2) }) {
        x.Click(window, toolAt);
        x.Click(window, page.topLeft() + at);
    }

    // Select both, then align their left edges through the dialog, whose
    // button shows enabled once there is a selection to align. Keys go
    // where the focus is: the page takes it with the click.
    QVERIFY2(x.WaitForFocus(window), "the page did not take the keyboard focus");
    x.Key('a', true);
    const QImage align
        = ToolIcon(QStringLiteral("acAlign")).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QPoint alignAt(-1, -1);
    QVERIFY2(
        QTest::qWaitFor([&] { return (alignAt = Find(x.Grab(x.Geometry(window)), align)).x() >= 0; }, 30000),
        "the alignment button is not on screen");
    x.Click(window, alignAt);
    const uint32_t alignDialog = x.WaitForWindow(AlignTitle, 30000);
    QVERIFY2(alignDialog, "the alignment dialog did not appear");
    QVERIFY2(x.WaitForFocus(alignDialog), "the alignment dialog did not take the keyboard focus");
    x.Key(KeysymDown); // "по левой границе"
    x.Key(KeysymReturn);
    QVERIFY2(x.WaitGone(AlignTitle), "the alignment dialog did not close");
    // With no window manager the keyboard focus is lost with the dialog; a
    // click on an empty spot of the page gives it back to the designer.
    const QPoint empty = page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10);
    x.Click(window, empty);
    QVERIFY2(x.WaitForFocus(window), "the page did not take the keyboard focus back");

    // Ctrl+S on a new template opens the save dialog.
    x.Key('s', true);
    const uint32_t dialog = x.WaitForWindow(SaveTitle, 30000);
    QVERIFY2(dialog, "the save dialog did not appear");
    QVERIFY2(x.WaitForFocus(dialog), "the save dialog did not take the keyboard focus");
    x.Key('a', true);
    x.Type(saved);
    // Only the Russian button answers Alt+С; an English one would leave the
    // dialog open and the file unwritten.
    x.Key(KeysymCyrillicEs, false, true);

    QList<double> aligned;
    QVERIFY2(QTest::qWaitFor([&] { return (aligned = Lefts(saved)).size() == 2; }, 30000),
        qPrintable(QStringLiteral("not saved through the \"&Сохранить\" button: ") + saved));
    TDocTemplate tpl;
    QVERIFY(LoadWhole(saved, &tpl));
    QCOMPARE(tpl.TemplateName, QStringLiteral("Новый шаблон"));
    QCOMPARE(tpl.Graphs().PageCount(), 1);
    QCOMPARE(tpl.Graphs().Count(), 2);
    QCOMPARE(tpl.Graphs().At(0)->CellType(), 2);
    QVERIFY(!tpl.Guid().isEmpty());
    QCOMPARE(aligned.at(0), aligned.at(1));

    // Ctrl+Z on the page takes the alignment back; Ctrl+S writes the file again.
    QVERIFY2(x.WaitGone(SaveTitle), "the save dialog did not close");
    x.Click(window, empty);
    QVERIFY2(x.WaitForFocus(window), "the page did not take the keyboard focus back");
    x.Key('z', true);
    x.Key('s', true);
    QList<double> undone;
    QVERIFY2(QTest::qWaitFor([&] { return (undone = Lefts(saved)).size() == 2 && undone != aligned; }, 30000),
        "the file was not saved again");
    QVERIFY2(undone.at(0) < undone.at(1), "the undone alignment was saved aligned");

    QVERIFY(QDir().mkpath(QStringLiteral(FORMTRAK_ARTIFACTS)));
    const QString picture = QStringLiteral(FORMTRAK_ARTIFACTS "/formtrak-after-save.png");
    QVERIFY(x.Grab(x.Geometry(window)).save(picture));
    qInfo("screenshot: %s", qPrintable(picture));

    // Saved, so closing asks nothing and the program ends.
    x.RequestClose(window);
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // A template without a formula is saved with a warning, each time.
    const QString noFormula
        = QStringLiteral("Внимание: Сохраняемый шаблон полиса не содержит расчетной формулы !");
    QCOMPARE(DesignerMessages(home), QStringList({ noFormula, noFormula }));
}

void TestE2ESmoke::cleanup()
{
    // What the designer said tells why a step's state never came.
    if (QTest::currentTestFailed() && !home.isEmpty())
        qWarning("messages: %s", qPrintable(DesignerMessages(home).join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestE2ESmoke)
#include "tst_e2e_smoke.moc"
