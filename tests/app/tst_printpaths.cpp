// One template, saved by the designer, printed by its test print and by
// formtrak-template print: the same sheets in size and orientation, the same
// words at the same places, and every element kind on paper where it stands
// (by its text, and by its ink where it has none); what is not printable,
// and the check box's dotted design frame, nowhere.
#include "filecommandsfixture.h"

#include "../tools/pdfwords.h"

#include "app/pagesetupcommands.h"
#include "app/testprintcommands.h"
#include "designer/propertycommand.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/units.h"

#include <QImage>
#include <QProcess>

namespace {

constexpr double Tolerance = 0.2; // mm between the two PDFs

struct TPlacedElement
{
    int kind;
    const char *name;
    QRectF mm; // left, top, width, height
};

// Every kind, printable unless said; values from the values file below.
const TPlacedElement Elements[] = {
    { 2, "PolicyNo", { 20, 20, 50, 7 } },
    { 3, "Caption", { 20, 30, 60, 7 } }, // printable label
    { 3, "DesignNote", { 20, 40, 60, 7 } }, // not printable
    { 2, "Hidden", { 90, 40, 50, 7 } }, // not printable
    { 8, "DateFrom", { 90, 20, 40, 7 } },
    { 1, "Notes", { 90, 30, 60, 8 } },
    { 10, "ChkYes", { 20, 55, 6, 6 } },
    { 10, "ChkX", { 30, 55, 6, 6 } },
    { 10, "ChkOne", { 40, 55, 6, 6 } },
    { 10, "ChkNo", { 50, 55, 6, 6 } },
    { 10, "ChkDotted", { 60, 55, 6, 6 } }, // unchecked, without its frame
    { 4, "Rule", { 20, 70, 80, 3 } },
    { 5, "Box", { 110, 70, 20, 10 } }, // outline only
    { 6, "Logo", { 140, 70, 10, 10 } },
};

const char *const ValuesText = "PolicyNo=AB123456\nHidden=SECRET\nDateFrom=01.02.2027\nNotes=Примечание\n"
                               "ChkYes=да\nChkX=x\nChkOne=1\nChkNo=\nChkDotted=\n";

QString Tool()
{
    return QStringLiteral(FORMTRAK_TEMPLATE_TOOL);
}

// The page as a grey image at `dpi`, by pdftoppm.
QImage Raster(const QString &pdf, int page, int dpi)
{
    const QString stem = pdf + QStringLiteral(".raster");
    QProcess run;
    run.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-singlefile"), pdf, stem });
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

// Share of dark pixels inside a millimetre rectangle of the page.
double Ink(const QImage &page, const QRectF &mm, int dpi)
{
    const double s = dpi / 25.4;
    const QRect r = QRectF(mm.left() * s, mm.top() * s, mm.width() * s, mm.height() * s)
                        .toAlignedRect()
                        .intersected(page.rect());
    if (r.isEmpty())
        return 0.0;
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    return double(dark) / (r.width() * r.height());
}

} // namespace

class TestPrintPaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    TScriptedWindow w;

    QWidget *Place(const TPlacedElement &e)
    {
        TfrmTemplEditor *editor = w.Doc().CurrentEditor();
        QWidget *element = editor->CreateElement(e.kind, QString::fromLatin1(e.name),
            Units::MMToPixels(e.mm.left()), Units::MMToPixels(e.mm.top()), Units::MMToPixels(e.mm.width()),
            Units::MMToPixels(e.mm.height()));
        if (element)
            element->setProperty("Printable", true);
        return element;
    }

    void Build(bool landscape)
    {
        if (landscape) {
            TPageFormat format;
            format.WidthMM = 297;
            format.HeightMM = 210;
            format.Portrait = false;
            w.window->findChild<TPageSetupCommands *>()->ApplyPageSetup(format, {});
        }
        for (const TPlacedElement &e : Elements)
            QVERIFY2(Place(e), e.name);
        TfrmTemplEditor *editor = w.Doc().CurrentEditor();
        const auto named = [editor](const char *name) {
            for (QWidget *element : editor->Elements()) {
                if (element->objectName() == QLatin1String(name))
                    return element;
            }
            return static_cast<QWidget *>(nullptr);
        };
        named("Caption")->setProperty("Caption", QStringLiteral("Страхователь"));
        named("DesignNote")->setProperty("Caption", QStringLiteral("Пометка"));
        named("DesignNote")->setProperty("Printable", false);
        named("Hidden")->setProperty("Printable", false);
        named("ChkDotted")->setProperty("CheckInRect", false);
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::black);
        named("Logo")->setProperty("Picture", logo);
        named("Logo")->setProperty("Stretch", true);
        named("Logo")->setProperty("Transparent", false);
    }

    // The designer's test print and the tool's print of the saved template.
    bool PrintBoth(const QString &stem, QString *designerPdf, QString *toolPdf)
    {
        const QString xml = dir.filePath(stem + QStringLiteral(".xml"));
        const QString values = dir.filePath(stem + QStringLiteral("-values.txt"));
        QFile file(values);
        if (!file.open(QIODevice::WriteOnly) || file.write(ValuesText) < 0)
            return false;
        file.close();
        if (!w.commands->SaveXML(xml))
            return false;
        auto *print = w.window->findChild<TTestPrintCommands *>();
        *designerPdf = dir.filePath(stem + QStringLiteral("-designer.pdf"));
        QString error;
        if (!print->LoadValues(values) || !print->PrintToPdf(*designerPdf, {}, &error)) {
            qWarning() << error;
            return false;
        }
        *toolPdf = dir.filePath(stem + QStringLiteral("-tool.pdf"));
        QProcess tool;
        tool.start(Tool(), { QStringLiteral("print"), xml, *toolPdf, QStringLiteral("--values"), values });
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
            qWarning() << tool.readAllStandardError();
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        KeepSettingsIn(dir);
    }

    void init() { w.Create(); }
    void cleanup() { w = TScriptedWindow(); }

    void bothPathsPrintTheSame_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }

    void bothPathsPrintTheSame()
    {
        QFETCH(bool, landscape);
        Build(landscape);
        QString designerPdf;
        QString toolPdf;
        QVERIFY(PrintBoth(
            landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"), &designerPdf, &toolPdf));
        const TPdfText designer = ReadPdfWords(designerPdf);
        const TPdfText tool = ReadPdfWords(toolPdf);
        QVERIFY2(designer.error.isEmpty(), qPrintable(designer.error));
        QVERIFY2(tool.error.isEmpty(), qPrintable(tool.error));

        // Sheets of the same size, turned as the template is.
        QCOMPARE(designer.pages.size(), 1);
        QCOMPARE(tool.pages.size(), 1);
        const QSizeF sheet = landscape ? QSizeF(297, 210) : QSizeF(210, 297);
        for (const QSizeF &page : { designer.pages.at(0), tool.pages.at(0) }) {
            QVERIFY2(qAbs(page.width() - sheet.width()) < 1 && qAbs(page.height() - sheet.height()) < 1,
                qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        }

        // The same words at the same places.
        QStringList texts;
        for (const TPdfWord &word : designer.words)
            texts << word.text;
        for (const QString &expected : { QStringLiteral("AB123456"), QStringLiteral("Страхователь"),
                 QStringLiteral("01.02.2027"), QStringLiteral("Примечание") })
            QVERIFY2(texts.contains(expected),
                qPrintable(expected + QStringLiteral(" not in ") + texts.join(' ')));
        QCOMPARE(tool.words.size(), designer.words.size());
        for (const TPdfWord &word : designer.words) {
            const TPdfWord *same = tool.Find(word.text);
            QVERIFY2(same, qPrintable(word.text));
            QVERIFY2(qAbs(same->left - word.left) <= Tolerance && qAbs(same->top - word.top) <= Tolerance,
                qPrintable(QStringLiteral("%1: designer %2,%3 tool %4,%5")
                               .arg(word.text)
                               .arg(word.left)
                               .arg(word.top)
                               .arg(same->left)
                               .arg(same->top)));
        }
        // The word stands in its element (the text a pixel or two inside).
        const TPdfWord *policy = designer.Find(QStringLiteral("AB123456"));
        QVERIFY(policy->left >= 20 && policy->left < 23 && policy->top >= 20 && policy->top < 25);
        // Not printable: absent.
        QVERIFY(!designer.Find(QStringLiteral("SECRET")) && !tool.Find(QStringLiteral("SECRET")));
        QVERIFY(!designer.Find(QStringLiteral("Пометка")) && !tool.Find(QStringLiteral("Пометка")));

        // Where there is no text, the ink tells.
        constexpr int dpi = 150;
        for (const QString &pdf : { designerPdf, toolPdf }) {
            const QImage page = Raster(pdf, 1, dpi);
            QVERIFY2(!page.isNull(), "pdftoppm failed (poppler-utils installed?)");
            // Inside the box, clear of its frame: the tick or nothing.
            const auto inside = [](double left, double top) { return QRectF(left + 1, top + 1, 4, 4); };
            for (const double left : { 20.0, 30.0, 40.0 })
                QVERIFY2(Ink(page, inside(left, 55), dpi) > 0.03, qPrintable(QString::number(left)));
            QVERIFY(Ink(page, inside(50, 55), dpi) < 0.005); // unchecked
            QVERIFY(Ink(page, QRectF(49.6, 54.6, 6.8, 6.8), dpi) > 0.05); // its solid frame prints
            QVERIFY2(Ink(page, QRectF(59.6, 54.6, 6.8, 6.8), dpi) < 0.01, "dotted design frame on paper");
            QVERIFY(Ink(page, QRectF(20, 70, 80, 3), dpi) > 0.02); // line
            QVERIFY(Ink(page, QRectF(110, 70, 20, 10), dpi) > 0.02); // rectangle's outline
            QVERIFY(Ink(page, QRectF(112, 72, 16, 6), dpi) < 0.005); // and nothing inside
            // A label is its text, not a black bar.
            QVERIFY2(Ink(page, QRectF(20, 30, 60, 7), dpi) < 0.3, qPrintable(pdf));
            QVERIFY(Ink(page, QRectF(20, 30, 60, 7), dpi) > 0.01);
            // The picture prints from the window; the file keeps no picture,
            // so the tool's sheet has none.
            const double logo = Ink(page, QRectF(141, 71, 8, 8), dpi);
            if (pdf == designerPdf)
                QVERIFY2(logo > 0.9, qPrintable(QString::number(logo)));
            else
                QVERIFY2(logo < 0.005, qPrintable(QString::number(logo)));
        }
    }

    // An auto-size label grows as soon as its text or font changes, and the
    // size saved then is the size every later reading measures.
    void autoSizeSameOnEveryPath()
    {
        TfrmTemplEditor *editor = w.Doc().CurrentEditor();
        QWidget *label = editor->CreateElement(3, QStringLiteral("Grows"), 100, 100, 60, 17);
        QVERIFY(label);
        w.window->PushEdit(new TPropertyChangeCommand({ label }, QStringLiteral("AutoSize"), true));
        w.window->PushEdit(new TPropertyChangeCommand(
            { label }, QStringLiteral("Caption"), QStringLiteral("Фамилия, имя, отчество страхователя")));
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(11);
        w.window->PushEdit(new TPropertyChangeCommand({ label }, QStringLiteral("Font"), font));
        // A new label wraps its words: it keeps its width and grows down.
        QVERIFY2(label->height() > 2 * 17, qPrintable(QString::number(label->height())));
        const QSizeF shown(Units::PixelsToMM(label->width()), Units::PixelsToMM(label->height()));

        const QString saved = dir.filePath(QStringLiteral("autosize.xml"));
        const QString again = dir.filePath(QStringLiteral("autosize-again.xml"));
        QVERIFY(w.commands->SaveXML(saved));
        QProcess tool;
        tool.start(Tool(), { QStringLiteral("roundtrip"), saved, again });
        QVERIFY(tool.waitForFinished(60000) && tool.exitCode() == 0);
        TDocTemplate first;
        TDocTemplate second;
        QVERIFY(first.LoadFromFile(saved) && second.LoadFromFile(again));
        QCOMPARE(first.Graphs().Count(), 1);
        QCOMPARE(second.Graphs().Count(), 1);
        for (const TGraphField field :
            { TGraphField::Left, TGraphField::Top, TGraphField::Width, TGraphField::Height }) {
            const double a = first.Graphs().At(0)->MM(field);
            const double b = second.Graphs().At(0)->MM(field);
            QVERIFY2(qAbs(a - b) < 0.01, qPrintable(QStringLiteral("%1 != %2").arg(a).arg(b)));
        }
        QVERIFY(qAbs(first.Graphs().At(0)->MM(TGraphField::Width) - shown.width()) < 0.01);
        QVERIFY(qAbs(first.Graphs().At(0)->MM(TGraphField::Height) - shown.height()) < 0.01);
    }
};

QTEST_MAIN(TestPrintPaths)
#include "tst_printpaths.moc"
