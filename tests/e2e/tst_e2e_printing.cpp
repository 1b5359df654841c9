// The real designer in a private X server with the real PDF printer of the
// print server: the page set-up takes a paper of that printer and the saved
// template holds it; a test print goes through the preview and Qt's own
// print dialog into a PDF file of the template's paper with the edit field's
// sample value on it. Each test starts its own designer. Controls are found
// by role and name on the accessibility bus; every step waits for the state
// it needs, and the messages shown are exactly the ones expected.
#include "../tools/pdfwords.h"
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
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
const QString NoFormula
    = QStringLiteral("Внимание: Сохраняемый шаблон полиса не содержит расчетной формулы !");

// The template once it is whole on the disk (it may be half written).
bool WaitForTemplate(const QString &path, TDocTemplate *tpl)
{
    return QTest::qWaitFor([&] { return LoadWhole(path, tpl); }, 30000);
}

// The PDF once pdftotext reads it whole.
bool WaitForPdf(const QString &path, TPdfText *text)
{
    return QTest::qWaitFor(
        [&] {
            if (QFileInfo(path).size() == 0)
                return false;
            *text = ReadPdfWords(path);
            return text->error.isEmpty() && !text->pages.isEmpty();
        },
        30000);
}
} // namespace

class TestE2EPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pageSetupTakesPrinterPaper();
    void testPrintIntoPdf();
    void cleanupTestCase();

private:
    QTemporaryDir temp;
    QString config;
    // Typed into dialogs key by key: plain lower-case ASCII only.
    QString folder;
    TX11Session x;
    TAccessBus bus;
    // Each test its own designer with its own HOME (and message log).
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QProcess> program;
    uint32_t window = 0;
    QRect page;
    QStringList expectedMessages;

    // With no window manager the keyboard focus leaves with a dialog; a
    // click on an empty spot of the page gives it back to the designer.
    bool FocusPage()
    {
        x.Click(window, page.topLeft() + QPoint(page.width() * 9 / 10, page.height() * 9 / 10));
        return x.WaitForFocus(window);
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
        return true;
    }

    // Ctrl+S on the new template, the path typed into the save dialog.
    bool SaveAs(const QString &path)
    {
        if (!FocusPage())
            return false;
        x.Key('s', true);
        const uint32_t dialog = x.WaitForWindow(SaveTitle, 30000);
        if (!dialog || !x.WaitForFocus(dialog))
            return false;
        x.Key('a', true);
        x.Type(path + QLatin1Char('\n'));
        expectedMessages << NoFormula;
        return x.WaitGone(SaveTitle);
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
    config = WriteDemoConfig(temp.path(), &error);
    QVERIFY2(!config.isEmpty(), qPrintable(error));
    QVERIFY2(x.Start(QStringLiteral(FORMTRAK_XVFB), &error), qPrintable(error));
    QVERIFY2(bus.Start(x.Display(), &error), qPrintable(error));
}

void TestE2EPrinting::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    expectedMessages.clear();
    QProcessEnvironment env = DesignerEnvironment(x.Display(), config, home->path());
    bus.Enable(env);
    program = std::make_unique<QProcess>();
    QVERIFY(StartDesigner(*program, env));
    window = x.WaitForWindow(MainTitle, 30000);
    QVERIFY2(window, "the main window did not appear");

    // One edit field on the page: the test print shows its sample value.
    QImage shot;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     shot = x.Grab(x.Geometry(window));
                     page = AreaOf(shot, NewPageColour);
                     return page.width() > 100 && page.height() > 100;
                 },
                 30000),
        "the new page is not shown");
    const QImage icon = ToolIcon(QStringLiteral("tbEditComp"))
                            .pixmap(16, 16)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    const QPoint toolAt = Find(shot, icon);
    QVERIFY2(toolAt.x() >= 0, "the edit field tool is not on screen");
    x.Click(window, toolAt);
    x.Click(window, page.topLeft() + QPoint(page.width() / 3, page.height() / 4));
    // Placed and selected: the inspector shows an edit field's rows.
    QString error;
    QVERIFY2(!bus.Find(QStringLiteral("table cell"), QStringLiteral("Поле БД"), &error).isNull(),
        qPrintable(error));
}

void TestE2EPrinting::cleanup()
{
    if (program && program->state() != QProcess::NotRunning && window) {
        // Saved, so closing asks nothing.
        x.RequestClose(window);
        program->waitForFinished(30000);
    }
    if (program)
        StopDesigner(*program);
    program.reset();
    window = 0;
    if (QTest::currentTestFailed())
        qWarning("messages: %s", qPrintable(DesignerMessages(home->path()).join(QStringLiteral(" | "))));
    else
        QCOMPARE(DesignerMessages(home->path()), expectedMessages);
}

void TestE2EPrinting::pageSetupTakesPrinterPaper()
{
    const QString saved = folder + QStringLiteral("/paper.xml");
    QVERIFY(ClickOn(QStringLiteral("push button"), PageSetupTitle));
    const uint32_t dialog = x.WaitForWindow(PageSetupTitle, 30000);
    QVERIFY2(dialog, "the page set-up did not open");
    // A new template is A4 upright: the printer's closest paper is A4. A5
    // is chosen from the opened list (its entries show once it is open).
    QVERIFY(ClickOn(QStringLiteral("combo box"), QStringLiteral("A4")));
    QVERIFY(ClickOn(QStringLiteral("list item"), QStringLiteral("A5")));
    QString error;
    QVERIFY2(
        !bus.Find(QStringLiteral("combo box"), QStringLiteral("A5"), &error).isNull(), qPrintable(error));
    QVERIFY(ClickOn(QStringLiteral("push button"), QStringLiteral("OK")));
    QVERIFY2(x.WaitGone(PageSetupTitle), "the page set-up did not close");

    // Saved, the template holds the paper in millimetres.
    QVERIFY2(SaveAs(saved), "the save dialog did not appear or did not close");
    TDocTemplate tpl;
    QVERIFY2(WaitForTemplate(saved, &tpl), qPrintable(saved));
    // The printer's A5, as its driver measures it (within half a millimetre).
    const double width = tpl.Graphs().PageParam(TGraphList::PageWidth);
    const double height = tpl.Graphs().PageParam(TGraphList::PageHeight);
    QVERIFY2(qAbs(width - 148) < 0.5 && qAbs(height - 210) < 0.5,
        qPrintable(QStringLiteral("%1 x %2 mm").arg(width).arg(height)));
    QCOMPARE(tpl.Graphs().Count(), 1);
}

void TestE2EPrinting::testPrintIntoPdf()
{
    // Saved first: the file tells the paper and where the field is.
    const QString saved = folder + QStringLiteral("/proof.xml");
    QVERIFY2(SaveAs(saved), "the save dialog did not appear or did not close");
    TDocTemplate tpl;
    QVERIFY2(WaitForTemplate(saved, &tpl), qPrintable(saved));
    QCOMPARE(tpl.Graphs().Count(), 1);

    const QString pdf = folder + QStringLiteral("/proof.pdf");
    // Ctrl+P: the preview first, then Qt's print dialog from its tool bar.
    QVERIFY(FocusPage());
    x.Key('p', true);
    QVERIFY2(x.WaitForWindow(PreviewTitle, 30000), "the print preview did not open");
    QVERIFY(ClickOn(QStringLiteral("push button"), PrintTitle));
    const uint32_t printDialog = x.WaitForWindow(PrintTitle, 30000);
    QVERIFY2(printDialog, "the print dialog did not open");
    // Printing into a file is the last entry of the printer list.
    QVERIFY(ClickOn(QStringLiteral("combo box"), Printer));
    QVERIFY(ClickOn(QStringLiteral("list item"), QStringLiteral("Печать в файл (PDF)")));
    QString error;
    QVERIFY2(bus.WaitGone(QStringLiteral("list item"), QStringLiteral("Печать в файл (PDF)"), &error),
        qPrintable(error));
    // The file field, enabled by that choice (taken before this click),
    // takes the focus with the click; keys go to the dialog once it has the
    // keyboard focus back from the list.
    QVERIFY(ClickOn(QStringLiteral("text"), QStringLiteral("Вывод в файл:")));
    QVERIFY2(x.WaitForFocus(printDialog), "the print dialog does not have the keyboard focus");
    x.Key('a', true);
    x.Type(pdf);
    x.Key(XK_Return);
    TPdfText text;
    QVERIFY2(WaitForPdf(pdf, &text), qPrintable(pdf + QLatin1Char(' ') + text.error));
    QVERIFY2(x.WaitGone(PreviewTitle), "the print preview stayed open");

    QCOMPARE(text.pages.size(), 1);
    // The template's paper, the whole page.
    const double width = tpl.Graphs().PageParam(TGraphList::PageWidth);
    const double height = tpl.Graphs().PageParam(TGraphList::PageHeight);
    QVERIFY2(qAbs(text.pages.at(0).width() - width) < 0.5 && qAbs(text.pages.at(0).height() - height) < 0.5,
        qPrintable(
            QStringLiteral("%1 x %2 mm").arg(text.pages.at(0).width()).arg(text.pages.at(0).height())));
    // The field without a policy field shows its own name, as text, where
    // the saved template has the field (its text a pixel or two inside).
    const TPdfWord *word = text.Find(QStringLiteral("ctEdit1"));
    QVERIFY2(word, "the edit field is not printed as text");
    const double dx = word->left - tpl.Graphs().At(0)->MM(TGraphField::Left);
    const double dy = word->top - tpl.Graphs().At(0)->MM(TGraphField::Top);
    QVERIFY2(
        dx >= 0 && dx < 1.5 && dy >= 0 && dy < 1.5, qPrintable(QStringLiteral("%1, %2 mm").arg(dx).arg(dy)));
}

void TestE2EPrinting::cleanupTestCase()
{
    QDir(folder).removeRecursively();
}

QTEST_MAIN(TestE2EPrinting)
#include "tst_e2e_printing.moc"
