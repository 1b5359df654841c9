// The real designer in a private X server on the demo database: a label gets
// its text and an edit field its policy field through the element inspector,
// its rows found by their captions on the accessibility bus as a screen
// reader finds them; the template is saved with Ctrl+S and the file holds
// both. Every step waits for the state it needs on the bus or the disk.
#include "accessbus.h"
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
// Keysyms of the keys used (X11/keysymdef.h).
enum : uint32_t {
    XK_Return = 0xff0d,
    XK_Down = 0xff54,
};

const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString SaveTitle = QStringLiteral("Cохранить шаблон как");
const QRgb NewPageColour = qRgb(0xDE, 0xEB, 0xFA); // platform value FAEBDE
} // namespace

class TestE2EInspector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelTextAndPolicyFieldThroughInspector();
    void cleanup();

private:
    TX11Session x;
    TAccessBus bus;
    QString home; // the designer's HOME: its message log is there
    // The value cell beside the caption, found by its name on the
    // accessibility bus, is clicked, which makes it the current cell and so
    // opens its editor while the click is taken (the bus does not publish
    // the editors of item views): keys sent once the window has the keyboard
    // focus come after the click and reach the editor. A row out of the
    // grid's view is scrolled in with the arrows of its scroll bar, which
    // sits at the view's right edge (item views do not publish their scroll
    // bars).
    bool EditValueOf(uint32_t window, const QString &caption, QString *error)
    {
        for (int turn = 0; turn < 100; ++turn) {
            QRect view;
            const QRect cell = bus.Find(QStringLiteral("table cell"), caption, error, true, &view);
            if (cell.isNull())
                return false;
            const QPoint origin = x.Geometry(window).topLeft();
            if (view.contains(cell)) {
                x.Click(window, cell.center() - origin);
                // The click landed on the row: it is the selected one.
                if (!bus.WaitSelected(QStringLiteral("table cell"), caption, error))
                    return false;
                if (x.WaitForFocus(window))
                    return true;
                *error = QStringLiteral("the designer did not take the keyboard focus");
                return false;
            }
            const bool below = cell.bottom() > view.bottom();
            x.Click(window, QPoint(view.right() - 5, below ? view.bottom() - 5 : view.top() + 5) - origin);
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
    auto removeFolder = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QString saved = folder + QStringLiteral("/inspector.xml");
    QFile::remove(saved);

    QString demoError;
    const QString config = WriteDemoConfig(temp.path(), &demoError);
    QVERIFY2(!config.isEmpty(), qPrintable(demoError));
    home = temp.path();

    QString error;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    QVERIFY2(bus.Start(x.Display(), &error), qPrintable(error));
    QProcessEnvironment env = DesignerEnvironment(x.Display(), config, home);
    bus.Enable(env);
    QProcess program;
    QVERIFY(StartDesigner(program, env));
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
    const auto place = [&](const char *tool, const QPoint &at) {
        const QImage icon
            = ToolIcon(QLatin1String(tool)).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint toolAt = Find(shot, icon);
        QVERIFY2(toolAt.x() >= 0, tool);
        x.Click(window, toolAt);
        x.Click(window, at);
    };

    // A label: its text typed into the "Текст" row, which reads it once taken.
    place("tbLabelComp", page.topLeft() + QPoint(page.width() / 3, page.height() / 4));
    QVERIFY2(EditValueOf(window, QStringLiteral("Текст"), &error), qPrintable(error));
    x.Key('a', true);
    x.Type(QStringLiteral("itogo\n"));
    QVERIFY2(bus.WaitForNext(
                 QStringLiteral("table cell"), QStringLiteral("Текст"), QStringLiteral("itogo"), &error),
        qPrintable(error));

    // An edit field: its "Поле БД" list opened and the first policy field
    // after the empty entry chosen.
    place("tbEditComp", page.topLeft() + QPoint(page.width() / 3, page.height() / 2));
    QVERIFY2(EditValueOf(window, QStringLiteral("Поле БД"), &error), qPrintable(error));
    x.Key(XK_Down);
    x.Key(XK_Return);

    // Taken before Ctrl+S, which comes after it: the file tells.
    x.Key('s', true);
    const uint32_t dialog = x.WaitForWindow(SaveTitle, 30000);
    QVERIFY2(dialog, "the save dialog did not appear");
    QVERIFY2(x.WaitForFocus(dialog), "the save dialog did not take the keyboard focus");
    x.Key('a', true);
    x.Type(saved + QLatin1Char('\n'));
    TDocTemplate tpl;
    QVERIFY2(QTest::qWaitFor([&] { return LoadWhole(saved, &tpl); }, 30000), qPrintable(saved));

    QVERIFY(QDir().mkpath(QStringLiteral(FORMTRAK_ARTIFACTS)));
    x.Grab(x.Geometry(window)).save(QStringLiteral(FORMTRAK_ARTIFACTS "/formtrak-inspector-after-save.png"));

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

    QVERIFY2(x.WaitGone(SaveTitle), "the save dialog did not close");
    x.RequestClose(window);
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(DesignerMessages(home),
        QStringList {
            QStringLiteral("Внимание: Сохраняемый шаблон полиса не содержит расчетной формулы !") });
}

void TestE2EInspector::cleanup()
{
    // What the designer said tells why a step's state never came.
    if (QTest::currentTestFailed() && !home.isEmpty())
        qWarning("messages: %s", qPrintable(DesignerMessages(home).join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestE2EInspector)
#include "tst_e2e_properties.moc"
