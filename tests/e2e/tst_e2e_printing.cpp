// The real designer in a private X server with the real PDF printer of the
// print server: the page set-up takes a paper of that printer, the saved
// template holds it, and a test print goes through the preview and Qt's own
// print dialog into a PDF file of that paper with the edit field's sample
// value on it. Controls are found by role and name on the accessibility bus.
#include "../tools/pdfwords.h"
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
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
enum : uint32_t {
    XK_Return = 0xff0d,
};

const QString MainTitle = QStringLiteral("Конструктор шаблонов");
const QString SaveTitle = QStringLiteral("Cохранить шаблон как");
const QString PageSetupTitle = QStringLiteral("Параметры страницы");
const QString PreviewTitle = QStringLiteral("Пробная печать");
const QString PrintTitle = QStringLiteral("Печать");
const QString Printer = QStringLiteral("FormtrakPDF");
const QRgb NewPageColour = qRgb(0xDE, 0xEB, 0xFA); // platform value FAEBDE

void Pause(int ms = 250)
{
    QThread::msleep(ms);
}

bool WaitGone(const TX11Session &x, const QString &title)
{
    QElapsedTimer timer;
    timer.start();
    while (x.FindWindow(title) && timer.elapsed() < 15000)
        Pause(100);
    return !x.FindWindow(title);
}

bool WaitForFile(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    while (QFileInfo(path).size() == 0 && timer.elapsed() < 20000)
        Pause(100);
    Pause(500);
    return QFileInfo(path).size() > 0;
}
} // namespace

class TestE2EPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageSetupTakesPrinterPaper();
    void testPrintIntoPdf();
    void cleanupTestCase();

private:
    QTemporaryDir temp;
    // Typed into dialogs key by key: plain lower-case ASCII only.
    QString folder;
    TX11Session x;
    TAccessBus bus;
    QProcess program;
    uint32_t window = 0;
    QRect page;

    // With no window manager the keyboard focus leaves with a dialog; a
    // click on an empty spot of the page gives it back to the designer.
    void FocusPage()
    {
        x.Click(window, page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10));
        Pause(300);
    }

    // Clicks the showing control with that role and name.
    bool ClickOn(const QString &role, const QString &name)
    {
        QString error;
        const QRect box = bus.Find(role, name, &error);
        if (box.isNull()) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        const uint32_t top = x.WindowAt(box.center());
        x.Click(top, box.center() - x.Geometry(top).topLeft());
        Pause(400);
        return true;
    }
};

void TestE2EPrinting::initTestCase()
{
    // The print server's PDF printer (scripts/setup-printer.sh) is what is
    // tested: without it this is a failure, not a skip.
    QVERIFY2(!QPrinterInfo::printerInfo(Printer).isNull(),
        "the printer FormtrakPDF is missing: run scripts/setup-printer.sh");
    QVERIFY(temp.isValid());
    folder
        = QDir::tempPath() + QStringLiteral("/formtrak-e2e-print-%1").arg(QCoreApplication::applicationPid());
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));

    QString error;
    const QString config = WriteDemoConfig(temp.path(), &error);
    QVERIFY2(!config.isEmpty(), qPrintable(error));
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    QVERIFY2(bus.Start(x.Display(), &error), qPrintable(error));
    QProcessEnvironment env = DesignerEnvironment(x.Display(), config, temp.path());
    bus.Enable(env);
    QVERIFY(StartDesigner(program, env));
    window = x.WaitForWindow(MainTitle, 30000);
    QVERIFY2(window, "the main window did not appear");

    // One edit field on the page: the test print shows its sample value.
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
    const QImage icon = ToolIcon(QStringLiteral("tbEditComp"))
                            .pixmap(16, 16)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    const QPoint toolAt = Find(shot, icon);
    QVERIFY2(toolAt.x() >= 0, "the edit field tool is not on screen");
    x.Click(window, toolAt);
    Pause(300);
    x.Click(window, page.topLeft() + QPoint(page.width() / 3, page.height() / 4));
    Pause(500);
}

void TestE2EPrinting::pageSetupTakesPrinterPaper()
{
    const QString saved = folder + QStringLiteral("/paper.xml");
    QVERIFY(ClickOn(QStringLiteral("push button"), PageSetupTitle));
    QVERIFY2(x.WaitForWindow(PageSetupTitle, 15000), "the page set-up did not open");
    // A new template is A4 upright: the printer's closest paper is A4. A5
    // is chosen from the opened list by typing its name.
    QVERIFY(ClickOn(QStringLiteral("combo box"), QStringLiteral("A4")));
    x.Type(QStringLiteral("A5"));
    Pause(300);
    x.Key(XK_Return);
    QString error;
    QVERIFY2(
        !bus.Find(QStringLiteral("combo box"), QStringLiteral("A5"), &error).isNull(), qPrintable(error));
    QVERIFY(ClickOn(QStringLiteral("push button"), QStringLiteral("OK")));
    QVERIFY2(WaitGone(x, PageSetupTitle), "the page set-up did not close");

    // Saved, the template holds the paper in millimetres.
    FocusPage();
    x.Key('s', true);
    QVERIFY2(x.WaitForWindow(SaveTitle, 15000), "the save dialog did not appear");
    Pause(500);
    x.Key('a', true);
    x.Type(saved + QLatin1Char('\n'));
    QVERIFY2(WaitForFile(saved), qPrintable(saved));
    TDocTemplate tpl;
    QVERIFY(tpl.LoadFromFile(saved));
    // The printer's A5, as its driver measures it (within half a millimetre).
    const double width = tpl.Graphs().PageParam(TGraphList::PageWidth);
    const double height = tpl.Graphs().PageParam(TGraphList::PageHeight);
    QVERIFY2(qAbs(width - 148) < 0.5 && qAbs(height - 210) < 0.5,
        qPrintable(QStringLiteral("%1 x %2 mm").arg(width).arg(height)));
    QCOMPARE(tpl.Graphs().Count(), 1);
}

void TestE2EPrinting::testPrintIntoPdf()
{
    const QString pdf = folder + QStringLiteral("/proof.pdf");
    // Ctrl+P: the preview first, then Qt's print dialog from its tool bar.
    FocusPage();
    x.Key('p', true);
    QVERIFY2(x.WaitForWindow(PreviewTitle, 15000), "the print preview did not open");
    QVERIFY(ClickOn(QStringLiteral("push button"), PrintTitle));
    QVERIFY2(x.WaitForWindow(PrintTitle, 15000), "the print dialog did not open");
    // Printing into a file is the last entry of the printer list.
    QVERIFY(ClickOn(QStringLiteral("combo box"), Printer));
    QVERIFY(ClickOn(QStringLiteral("list item"), QStringLiteral("Печать в файл (PDF)")));
    QVERIFY(ClickOn(QStringLiteral("text"), QStringLiteral("Вывод в файл:")));
    x.Key('a', true);
    x.Type(pdf);
    x.Key(XK_Return);
    QVERIFY2(WaitForFile(pdf), qPrintable(pdf));
    QVERIFY2(WaitGone(x, PreviewTitle), "the print preview stayed open");

    const TPdfText text = ReadPdfWords(pdf);
    QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
    QCOMPARE(text.pages.size(), 1);
    // The paper chosen in the page set-up, the whole page.
    QVERIFY2(qAbs(text.pages.at(0).width() - 148) < 0.5 && qAbs(text.pages.at(0).height() - 210) < 0.5,
        qPrintable(
            QStringLiteral("%1 x %2 mm").arg(text.pages.at(0).width()).arg(text.pages.at(0).height())));
    // The field without a policy field shows its own name, as text, where
    // the saved template has the field (its text a pixel or two inside).
    const TPdfWord *word = text.Find(QStringLiteral("ctEdit1"));
    QVERIFY2(word, "the edit field is not printed as text");
    TDocTemplate tpl;
    QVERIFY(tpl.LoadFromFile(folder + QStringLiteral("/paper.xml")));
    const double dx = word->left - tpl.Graphs().At(0)->MM(TGraphField::Left);
    const double dy = word->top - tpl.Graphs().At(0)->MM(TGraphField::Top);
    QVERIFY2(
        dx >= 0 && dx < 1.5 && dy >= 0 && dy < 1.5, qPrintable(QStringLiteral("%1, %2 mm").arg(dx).arg(dy)));
}

void TestE2EPrinting::cleanupTestCase()
{
    if (window && program.state() != QProcess::NotRunning) {
        x.RequestClose(window);
        program.waitForFinished(20000);
    }
    StopDesigner(program);
    QDir(folder).removeRecursively();
}

QTEST_MAIN(TestE2EPrinting)
#include "tst_e2e_printing.moc"
