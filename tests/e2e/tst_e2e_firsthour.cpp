// The first hour of a forms administrator, in a real window on a 1600 x 1000
// screen with fresh settings: every tool button shows, the inspector's
// captions can be read whole, and F1 in the inspector opens its help page,
// which Esc closes again.
#include "accessbus.h"
#include "democonfig.h"
#include "screenfind.h"
#include "x11session.h"

#include "app/toolicons.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Keysyms of the keys used (X11/keysymdef.h).
enum : uint32_t {
    XK_Escape = 0xff1b,
    XK_F1 = 0xffbe,
};

const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString InspectorHelpTitle = QStringLiteral("Свойства элемента - Справка");
const QString LongestCaption = QStringLiteral("Зачеркивание пустого при печати");
const QRgb NewPageColour = qRgb(0xDE, 0xEB, 0xFA); // platform value FAEBDE

QImage Icon(const char *action)
{
    return ToolIcon(QLatin1String(action)).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestE2EFirstHour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolsCaptionsAndHelp();

private:
    TX11Session x;
    TAccessBus bus;
};

void TestE2EFirstHour::toolsCaptionsAndHelp()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString demoError;
    const QString config = WriteDemoConfig(temp.path(), &demoError);
    QVERIFY2(!config.isEmpty(), qPrintable(demoError));

    QString error;
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error, QSize(1600, 1000)), qPrintable(error));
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
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     shot = x.Grab(x.Geometry(window));
                     page = AreaOf(shot, NewPageColour);
                     return page.width() > 100 && page.height() > 100;
                 },
                 30000),
        "the new page is not shown");
    QVERIFY(QDir().mkpath(QStringLiteral(FORMTRAK_ARTIFACTS)));
    shot.save(QStringLiteral(FORMTRAK_ARTIFACTS "/formtrak-first-hour.png"));

    // Every tool button shows, from the first bar to the last; the picture
    // tool is hidden.
    for (const char *tool : { "acNew", "acOpen", "tbCursor", "tbRichEditComp", "tbEditComp", "tbDateEditComp",
             "tbComboEditComp", "tbCheckBoxComp", "tbLabelComp", "tbLineComp", "tbShapeComp", "tbProperty" })
        QVERIFY2(Find(shot, Icon(tool)).x() >= 0, tool);
    QVERIFY2(Find(shot, Icon("tbImageComp")).x() < 0, "the picture tool shows");

    // A text field: its inspector shows the longest caption whole.
    const QPoint toolAt = Find(shot, Icon("tbEditComp"));
    x.Click(window, toolAt);
    x.Click(window, page.topLeft() + QPoint(page.width() / 3, page.height() / 3));
    // The inspector fills once the new element is selected: its caption cell
    // is waited for on the bus.
    QRect view;
    const QRect caption = bus.Find(QStringLiteral("table cell"), LongestCaption, &error, false, &view);
    QVERIFY2(!caption.isNull(), qPrintable(error));
    // The program's own font: the same default font as this test's.
    const int textWidth = QFontMetrics(QApplication::font()).horizontalAdvance(LongestCaption);
    QVERIFY2(caption.width() >= textWidth,
        qPrintable(QStringLiteral("caption cell %1 px, text %2 px").arg(caption.width()).arg(textWidth)));

    // F1 with the focus in the inspector: its page; Esc closes it.
    const QPoint origin = x.Geometry(window).topLeft();
    x.Click(window, caption.center() - origin);
    QVERIFY2(bus.WaitSelected(QStringLiteral("table cell"), LongestCaption, &error), qPrintable(error));
    x.Key(XK_F1);
    const uint32_t help = x.WaitForWindow(InspectorHelpTitle, 15000);
    QVERIFY2(help, "F1 in the inspector did not open the inspector's help page");
    QVERIFY2(x.WaitForFocus(help), "the help window did not take the keyboard focus");
    x.Key(XK_Escape);
    QVERIFY2(QTest::qWaitFor([&] { return !x.FindWindow(InspectorHelpTitle); }, 15000),
        "Esc did not close the help window");
    QCOMPARE(DesignerMessages(temp.path()), QStringList());
    // The new element left the template modified: the program is stopped
    // rather than asked to save.
}

QTEST_MAIN(TestE2EFirstHour)
#include "tst_e2e_firsthour.moc"
