// The real designer in a private X server on the demo database, driven from
// the keyboard as a user without a mouse would: a label gets its text and an
// edit field its policy field through the element inspector, the template is
// saved with Ctrl+S, and the file holds both.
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
// Keysyms of the keys used (X11/keysymdef.h).
enum : uint32_t {
    XK_Escape = 0xff1b,
    XK_Home = 0xff50,
    XK_Down = 0xff54,
};

const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString SaveTitle = QStringLiteral("Cохранить шаблон как");
const QRgb NewPageColour = qRgb(0xDE, 0xEB, 0xFA); // platform value FAEBDE
// "Поле БД" of an edit field, counting from the "Общие" header: three rows of
// it, the coordinates header and four, "Характерные" and ten, "Расчетные" and
// four, then the "Справочные" header.
const int FieldNameRow = 26;

void Pause(int ms = 250)
{
    QThread::msleep(ms);
}
} // namespace

class TestE2EInspector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelTextAndPolicyFieldThroughInspector();

private:
    TX11Session x;
    // Into the inspector: a click on its empty area under the last row (the
    // panel runs down to just above the status bar).
    void FocusInspector(uint32_t window)
    {
        const QRect frame = x.Geometry(window);
        x.Click(window, QPoint(120, frame.height() - 35));
        Pause();
    }
    void Keys(uint32_t keysym, int times)
    {
        for (int i = 0; i < times; ++i) {
            x.Key(keysym);
            Pause(150);
        }
    }
};

void TestE2EInspector::labelTextAndPolicyFieldThroughInspector()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder
        = QDir::tempPath() + QStringLiteral("/formtrak-e2e-insp-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkpath(folder));
    const QString saved = folder + QStringLiteral("/inspector.xml");
    QFile::remove(saved);

    QString demoError;
    const QString config = WriteDemoConfig(temp.path(), &demoError);
    QVERIFY2(!config.isEmpty(), qPrintable(demoError));

    QString error;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("HOME"), temp.path());
    env.insert(QStringLiteral("FORMTRAK_UNATTENDED"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(FORMTRAK_PROGRAM), {});
    QVERIFY(program.waitForStarted(10000));
    auto stop = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    const uint32_t window = x.WaitForWindow(MainTitle, 30000);
    QVERIFY2(window, "the main window did not appear");
    QRect page;
    QImage shot;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        shot = x.Grab(x.Geometry(window));
        page = AreaOf(shot, NewPageColour);
        if (page.width() > 100 && page.height() > 100)
            break;
        Pause(200);
    }
    QVERIFY2(page.width() > 100, "the new page is not shown");
    const auto place = [&](const char *tool, const QPoint &at) {
        const QImage icon
            = ToolIcon(QLatin1String(tool)).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint toolAt = Find(shot, icon);
        QVERIFY2(toolAt.x() >= 0, tool);
        x.Click(window, toolAt);
        Pause(300);
        x.Click(window, at);
        Pause(500);
    };

    // A label: "Общие" is the first row, then "Выравнивание" (a list that
    // opens at once and is closed again), then "Текст".
    place("tbLabelComp", page.topLeft() + QPoint(page.width() / 3, page.height() / 4));
    FocusInspector(window);
    x.Key(XK_Home);
    Pause();
    Keys(XK_Down, 1);
    x.Key(XK_Escape);
    Pause();
    Keys(XK_Down, 1);
    x.Type(QStringLiteral("itogo\n"));
    Pause(500);

    // An edit field: row by row down to "Поле БД" (Escape closes whatever
    // editor a row opens, so no key reaches one); arriving there opens its
    // list, and Down in it chooses the first policy field.
    place("tbEditComp", page.topLeft() + QPoint(page.width() / 3, page.height() / 2));
    FocusInspector(window);
    x.Key(XK_Home);
    Pause();
    for (int row = 1; row < FieldNameRow; ++row) {
        x.Key(XK_Down);
        Pause(120);
        x.Key(XK_Escape);
        Pause(120);
    }
    x.Key(XK_Down);
    Pause();
    x.Key(XK_Down);
    Pause(500);

    x.Key('s', true);
    const uint32_t dialog = x.WaitForWindow(SaveTitle, 15000);
    QVERIFY2(dialog, "the save dialog did not appear");
    Pause(500);
    x.Key('a', true);
    x.Type(saved + QLatin1Char('\n'));
    timer.restart();
    while (!QFile::exists(saved) && timer.elapsed() < 15000)
        Pause(100);
    QVERIFY2(QFile::exists(saved), qPrintable(saved));
    Pause(500);

    QVERIFY(QDir().mkpath(QStringLiteral(FORMTRAK_ARTIFACTS)));
    x.Grab(x.Geometry(window)).save(QStringLiteral(FORMTRAK_ARTIFACTS "/formtrak-inspector-after-save.png"));

    TDocTemplate tpl;
    QVERIFY(tpl.LoadFromFile(saved));
    QCOMPARE(tpl.Graphs().Count(), 2);
    const TGraph *label = tpl.Graphs().At(0)->CellType() == 3 ? tpl.Graphs().At(0) : tpl.Graphs().At(1);
    const TGraph *edit = label == tpl.Graphs().At(0) ? tpl.Graphs().At(1) : tpl.Graphs().At(0);
    QCOMPARE(label->CellType(), 3);
    QCOMPARE(label->Caption(), QStringLiteral("itogo"));
    QCOMPARE(edit->CellType(), 2);
    // A policy field of the demo data, stored by its key.
    const QString field = edit->Str(TGraphField::DBField);
    QVERIFY2(!field.isEmpty(), "no policy field stored");
    QFile demo(QStringLiteral(FORMTRAK_SOURCE_DIR "/data/tables/policyfld.sql"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QByteArray row = QByteArray("VALUES (10500, '").append(field.toUtf8()).append('\'');
    QVERIFY2(demo.readAll().contains(row), qPrintable(field));

    x.RequestClose(window);
    QVERIFY2(program.waitForFinished(20000), "the program did not end");
    QCOMPARE(program.exitCode(), 0);
    QFile::remove(saved);
    QDir(folder).removeRecursively();
}

QTEST_MAIN(TestE2EInspector)
#include "tst_e2e_properties.moc"
