// The real designer in a private X server on the demo database: a label gets
// its text and an edit field its policy field through the element inspector,
// its rows found by their captions on the accessibility bus as a screen
// reader finds them; the template is saved with Ctrl+S and the file holds both.
#include "accessbus.h"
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
    XK_Return = 0xff0d,
    XK_Down = 0xff54,
};

const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString SaveTitle = QStringLiteral("Cохранить шаблон как");
const QRgb NewPageColour = qRgb(0xDE, 0xEB, 0xFA); // platform value FAEBDE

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
    TAccessBus bus;
    // The value cell beside the caption, found by its name on the
    // accessibility bus, is clicked, which opens its editor. A row out of
    // the grid's view is scrolled in with the arrows of its scroll bar,
    // which sits at the view's right edge (item views do not publish their
    // scroll bars).
    bool ClickValueOf(uint32_t window, const QString &caption, QString *error)
    {
        for (int turn = 0; turn < 100; ++turn) {
            QRect view;
            const QRect cell = bus.Find(QStringLiteral("table cell"), caption, error, true, &view);
            if (cell.isNull())
                return false;
            const QPoint origin = x.Geometry(window).topLeft();
            if (view.contains(cell)) {
                x.Click(window, cell.center() - origin);
                Pause(500);
                return true;
            }
            const bool below = cell.bottom() > view.bottom();
            x.Click(window, QPoint(view.right() - 5, below ? view.bottom() - 5 : view.top() + 5) - origin);
            Pause(100);
        }
        *error = QStringLiteral("the row \"%1\" did not scroll into view").arg(caption);
        return false;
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
    QVERIFY2(bus.Start(x.Display(), &error), qPrintable(error));
    QProcessEnvironment env = DesignerEnvironment(x.Display(), config, temp.path());
    bus.Enable(env);
    QProcess program;
    QVERIFY(StartDesigner(program, env));
    auto stop = qScopeGuard([&program] { StopDesigner(program); });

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

    // A label: its text typed into the "Текст" row.
    place("tbLabelComp", page.topLeft() + QPoint(page.width() / 3, page.height() / 4));
    QVERIFY2(ClickValueOf(window, QStringLiteral("Текст"), &error), qPrintable(error));
    x.Key('a', true);
    x.Type(QStringLiteral("itogo\n"));
    Pause(500);

    // An edit field: its "Поле БД" list opened and the first policy field
    // after the empty entry chosen.
    place("tbEditComp", page.topLeft() + QPoint(page.width() / 3, page.height() / 2));
    QVERIFY2(ClickValueOf(window, QStringLiteral("Поле БД"), &error), qPrintable(error));
    x.Key(XK_Down);
    Pause(300);
    x.Key(XK_Return);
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
