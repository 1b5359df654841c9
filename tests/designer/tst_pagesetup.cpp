// The page set-up dialog against the papers of a real printer: the PDF
// printer that the test command installs (scripts/setup-printer.sh).
#include "designer/pagepreview.h"
#include "designer/pagesetup.h"
#include "designer/papersource.h"
#include "elements/units.h"

#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Exercises TPageSetup against the papers of a real installed PDF printer through
// TPdfPrinterSource, and against fixed lists through TListPaperSource. Helpers convert millimetres
// to pixels at the current resolution and build a TPageGeometry the way the page shows it. Another
// helper reads the dialog's result back as upright whole millimetres, and TMessages collects
// message texts instead of showing them. initTestCase runs first and fails the whole run when the
// printer or its papers are missing. Every dialog test calls Fill before reading fields, while
// PagePreview::Compute is checked alone as plain arithmetic.
const QString PdfPrinter = QStringLiteral("FormtrakPDF");

// The real printer's papers, whatever the system's default printer is.
class TPdfPrinterSource : public TSystemPaperSource
{
public:
    // Only the default printer is overridden; the paper lookup is inherited from
    // TSystemPaperSource.
    QString DefaultPrinter() const override { return PdfPrinter; }
};

int Px(double mm)
{
    // The result depends on the current pixels-per-inch, which unchangedFieldsGiveThePage
    // overrides for its scope.
    return Units::MMToPixels(mm);
}

// The upright paper, offered as the page shows it (turned in landscape).
TPageGeometry Page(double height, double width, double margin, bool portrait)
{
    // All four margins take the same value, so cases differ only in height, width and orientation.
    const TPageGeometry upright { Px(height), Px(width), Px(margin), Px(margin), Px(margin), Px(margin),
        portrait };
    return upright.Upright();
}

// What the fields hold: the paper upright in whole millimetres.
TPageFormat Fields(const TPageSetup &dialog)
{
    // Making the result upright before rounding lets a landscape result compare height-to-height
    // with the fields.
    return dialog.Result().Upright().ToWholeMM();
}

template <typename T> T *Child(const QWidget &dialog, const char *name)
{
    // The search is recursive by object name and gives null when no such child exists.
    return dialog.findChild<T *>(QLatin1String(name));
}

struct TMessages
{
    QStringList texts;
    // The lambda captures this, so the TMessages must outlive the dialog's use of the messenger.
    // Title and flag are ignored; only the text is recorded.
    TPageSetup::Messenger Messenger()
    {
        return [this](const QString &, const QString &text, bool) { texts << text; };
    }
};

} // namespace

// QTest runs the slots in declaration order, initTestCase first, each _data slot feeding the slot
// of the same name.
class TstPageSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closestRealPaper_data();
    void closestRealPaper();
    void landscapeOffered();
    void paperSizeRoundsHalfToEven();
    void fieldBounds_data();
    void fieldBounds();
    void okRefusedWithoutPrintableArea_data();
    void okRefusedWithoutPrintableArea();
    void withoutPrinterOrPapers_data();
    void withoutPrinterOrPapers();
    void unchangedFieldsGiveThePage();
    void keys();
    void previewArithmetic_data();
    void previewArithmetic();
};

void TstPageSetup::initTestCase()
{
    // Fails, not skips: without the printer the dialog is not tested at all.
    QVERIFY2(!QPrinterInfo::printerInfo(PdfPrinter).isNull(),
        "printer FormtrakPDF missing: scripts/setup-printer.sh (run by scripts/test.sh) installs it");
    // At least one paper is needed, since the closest-paper cases choose from this list.
    QVERIFY(!TPdfPrinterSource().Papers(PdfPrinter).isEmpty());
}

void TstPageSetup::closestRealPaper_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("paperWidthTenths");
    QTest::addColumn<int>("paperHeightTenths");
    // Columns are the page height and width in millimetres, then the expected paper in tenths of a
    // millimetre, width first.
    QTest::newRow("A4 page selects A4") << 297.0 << 210.0 << 2100 << 2970;
    // 8 x 12 in (203.2 x 304.8) is 80 tenths away; A4 130, Letter and RA4 further.
    QTest::newRow("200 x 300 selects the nearest") << 300.0 << 200.0 << 2032 << 3048;
}

void TstPageSetup::closestRealPaper()
{
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(int, paperWidthTenths);
    QFETCH(int, paperHeightTenths);
    TPdfPrinterSource source;
    TMessages messages;
    TPageSetup dialog(source, messages.Messenger());
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(Child<QComboBox>(dialog, "cbPrinters")->currentText(), PdfPrinter);
    dialog.Fill(Page(height, width, 10, true));
    const int index = Child<QComboBox>(dialog, "cbPageSize")->currentIndex();
    // An index of -1 would mean that no paper was chosen.
    QVERIFY(index >= 0);
    QCOMPARE(dialog.PaperSizes().at(index).WidthTenths, paperWidthTenths);
    QCOMPARE(dialog.PaperSizes().at(index).HeightTenths, paperHeightTenths);
    // The fields show the page itself, not the paper.
    QCOMPARE(Fields(dialog).HeightMM, height);
    QCOMPARE(Fields(dialog).WidthMM, width);
}

void TstPageSetup::landscapeOffered()
{
    TPdfPrinterSource source;
    TPageSetup dialog(source, {});
    // A landscape page shown 297 wide and 210 high is offered upright.
    dialog.Fill(Page(297, 210, 10, false));
    // The spin boxes keep the upright order, height 297 and width 210, while the radio shows
    // landscape.
    QVERIFY(Child<QRadioButton>(dialog, "rbOrientL")->isChecked());
    QVERIFY(!Child<QRadioButton>(dialog, "rbOrientP")->isChecked());
    QCOMPARE(Child<QSpinBox>(dialog, "spHeight")->value(), 297);
    QCOMPARE(Child<QSpinBox>(dialog, "spWidth")->value(), 210);
    const QWidget *page = Child<QWidget>(dialog, "PageView");
    // 100 by 71 is the turned A4 preview, the same size as the "A4 turned" row of
    // previewArithmetic.
    QCOMPARE(page->size(), QSize(100, 71));
    // Centred in the sample box, which grows with a larger font.
    const QWidget *box = Child<QWidget>(dialog, "Example");
    // (22, 37) is that row's page position in a 145-pixel box, shifted by half of whatever the box
    // grew beyond 145.
    QCOMPARE(page->pos(), QPoint(22, 37) + QPoint((box->width() - 145) / 2, (box->height() - 145) / 2));
    QVERIFY(!dialog.Result().Portrait);
    // Returned as shown: 297 wide.
    QCOMPARE(dialog.Result().PaperWidth, Px(297));
}

void TstPageSetup::paperSizeRoundsHalfToEven()
{
    // One printer "P" with three papers; "Half" is 216.5 × 279.5 mm, exactly halfway on both
    // sides, to test the rounding.
    TListPaperSource source({ QStringLiteral("P") },
        { { QStringLiteral("A4"), 2100, 2970 }, { QStringLiteral("Letter"), 2159, 2794 },
            { QStringLiteral("Half"), 2165, 2795 } });
    TPageSetup dialog(source, {});
    dialog.Fill(Page(297, 210, 10, true));
    auto *papers = Child<QComboBox>(dialog, "cbPageSize");
    papers->setCurrentIndex(1);
    // Letter's 215.9 × 279.4 mm rounds plainly to 216 and 279.
    QCOMPARE(Child<QSpinBox>(dialog, "spWidth")->value(), 216);
    QCOMPARE(Child<QSpinBox>(dialog, "spHeight")->value(), 279);
    papers->setCurrentIndex(2);
    QCOMPARE(Child<QSpinBox>(dialog, "spWidth")->value(), 216); // 216.5
    QCOMPARE(Child<QSpinBox>(dialog, "spHeight")->value(), 280); // 279.5
}

void TstPageSetup::fieldBounds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::newRow("size at most 655 mm") << "spHeight" << 700 << 655;
    QTest::newRow("size at least 1 mm") << "spWidth" << 0 << 1;
    QTest::newRow("margin at least 0") << "spLeft" << -5 << 0;
    QTest::newRow("margin at most 655 mm") << "spBottom" << 1000 << 655;
}

void TstPageSetup::fieldBounds()
{
    QFETCH(QString, field);
    QFETCH(int, typed);
    QFETCH(int, kept);
    TPdfPrinterSource source;
    TPageSetup dialog(source, {});
    dialog.Fill(Page(297, 210, 10, true));
    auto *spin = dialog.findChild<QSpinBox *>(field);
    // QSpinBox::setValue clamps to the box's range rather than rejecting, so the kept value shows
    // each bound.
    spin->setValue(typed);
    QCOMPARE(spin->value(), kept);
}

void TstPageSetup::okRefusedWithoutPrintableArea_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<bool>("accepted");
    // Margins of 50 + 49 leave 1 mm of the 100 mm width, the smallest printable area accepted.
    QTest::newRow("margins leave 1 mm") << 100 << 200 << 50 << 49 << 10 << 10 << true << true;
    QTest::newRow("left + right reach the width") << 100 << 200 << 50 << 50 << 10 << 10 << true << false;
    QTest::newRow("top + bottom reach the height") << 100 << 200 << 10 << 10 << 150 << 60 << true << false;
    // Landscape: the sheet is shown 200 wide and 100 high.
    QTest::newRow("landscape: top + bottom reach the shown height")
        << 100 << 200 << 10 << 10 << 50 << 50 << false << false;
    // Left + right of 190 stay under the shown width of 200, though they exceed the upright width
    // of 100.
    QTest::newRow("landscape: left + right within the shown width")
        << 100 << 200 << 120 << 70 << 10 << 10 << false << true;
}

void TstPageSetup::okRefusedWithoutPrintableArea()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, portrait);
    QFETCH(bool, accepted);
    TPdfPrinterSource source;
    TMessages messages;
    TPageSetup dialog(source, messages.Messenger());
    // Fill sets the orientation; the fields are then overwritten with the case's values.
    dialog.Fill(Page(297, 210, 10, portrait));
    Child<QSpinBox>(dialog, "spWidth")->setValue(width);
    Child<QSpinBox>(dialog, "spHeight")->setValue(height);
    Child<QSpinBox>(dialog, "spLeft")->setValue(left);
    Child<QSpinBox>(dialog, "spRight")->setValue(right);
    Child<QSpinBox>(dialog, "spTop")->setValue(top);
    Child<QSpinBox>(dialog, "spBottom")->setValue(bottom);
    // open() makes the dialog visible, so a refused OK shows as the dialog staying visible.
    dialog.open();
    Child<QPushButton>(dialog, "btnOK")->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    // A refusal sends exactly one message; an accepted OK sends none.
    QCOMPARE(messages.texts.size(), accepted ? 0 : 1);
}

void TstPageSetup::withoutPrinterOrPapers_data()
{
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<bool>("message");
    // With no printer the constructor sends one message, but a printer without papers sends none.
    QTest::newRow("no printer") << QStringList() << true;
    QTest::newRow("printer without papers") << QStringList { QStringLiteral("Empty") } << false;
}

void TstPageSetup::withoutPrinterOrPapers()
{
    QFETCH(QStringList, printers);
    QFETCH(bool, message);
    TListPaperSource source(printers, {});
    TMessages messages;
    TPageSetup dialog(source, messages.Messenger());
    QCOMPARE(messages.texts,
        message ? QStringList { QStringLiteral("Отсутствует или неустановлен системный принтер.") }
                : QStringList());
    dialog.Fill(Page(297, 210, 10, true));
    auto *papers = Child<QComboBox>(dialog, "cbPageSize");
    // With no papers nothing can be selected, so the index stays -1.
    QCOMPARE(papers->currentIndex(), -1);
    QCOMPARE(Child<QPushButton>(dialog, "btnOK")->isEnabled(), !message);
    QCOMPARE(papers->isEnabled(), !message);
    // The page shows as it is; choosing nothing changes nothing.
    QCOMPARE(Child<QSpinBox>(dialog, "spHeight")->value(), 297);
    // Called with no paper selected, the change handler must leave the page's size in the fields.
    dialog.cbPageSizeChange();
    QCOMPARE(Child<QSpinBox>(dialog, "spWidth")->value(), 210);
    if (message) {
        // Only "Отмена" closes it.
        dialog.open();
        // accept() is ignored while there is no printer, so the dialog stays open.
        dialog.accept();
        QVERIFY(dialog.isVisible());
        Child<QPushButton>(dialog, "btnCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TstPageSetup::unchangedFieldsGiveThePage()
{
    // At 50.8 pixels per inch a pixel is half a millimetre: 21 pixels are 10.5 mm
    // and show as 10 (halves to even), 23 pixels as 12.
    Units::ScopedPpi ppi(50.8);
    TPdfPrinterSource source;
    TPageSetup dialog(source, {});
    // Raw pixels at half a millimetre each: 594 × 420 give 297 × 210 mm. 20 pixels give 10 mm, and
    // 25 give 12.5, which also halves to 12.
    dialog.Fill({ 594, 420, 21, 23, 20, 25, true });
    const TPageFormat f = Fields(dialog);
    QCOMPARE(f.HeightMM, 297.0);
    QCOMPARE(f.WidthMM, 210.0);
    QCOMPARE(f.LeftMM, 10.0);
    QCOMPARE(f.TopMM, 12.0);
    QCOMPARE(f.RightMM, 10.0);
    QCOMPARE(f.BottomMM, 12.0);
}

void TstPageSetup::keys()
{
    TPdfPrinterSource source;
    TPageSetup dialog(source, {});
    int helps = 0;
    dialog.SetHelp([&helps] { ++helps; });
    dialog.Fill(Page(297, 210, 10, true));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *top = Child<QSpinBox>(dialog, "spTop");
    top->setFocus();
    // Escape and Return on the focused field, and Enter on the dialog, must all leave it open.
    QTest::keyClick(top, Qt::Key_Escape);
    QTest::keyClick(top, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    // F1 asks for help and never reaches the focused field.
    QTest::keyClick(top, Qt::Key_F1);
    QCOMPARE(helps, 1);
    // The field keeps the 10 given by Fill.
    QCOMPARE(top->value(), 10);
    // The help topic the dialog uses is fixed at 2.
    QCOMPARE(TPageSetup::HelpTopic, 2);
}

void TstPageSetup::previewArithmetic_data()
{
    QTest::addColumn<QList<int>>("input"); // height, width, left, top, right, bottom, portrait
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("border");
    // The preview box is 145 pixels. In A4 upright, 297 mm becomes 100 pixels and 210 mm becomes
    // 71 (70.7 rounded), centred at x = 22 + (100 − 71) / 2 ≈ 37. A 10 mm margin becomes 3 pixels
    // on each side, giving the 65 × 94 border.
    QTest::newRow("A4 upright") << QList<int> { 297, 210, 10, 10, 10, 10, 1 } << QRect(37, 22, 71, 100)
                                << QRect(40, 25, 65, 94);
    QTest::newRow("A4 turned") << QList<int> { 297, 210, 10, 10, 10, 10, 0 } << QRect(22, 37, 100, 71)
                               << QRect(25, 40, 94, 65);
    QTest::newRow("square") << QList<int> { 100, 100, 0, 0, 0, 0, 1 } << QRect(22, 22, 100, 100)
                            << QRect(22, 22, 100, 100);
    // A zero-size page gives empty rects at the box centre (72, 72) rather than dividing by zero.
    QTest::newRow("no size does not fail")
        << QList<int> { 0, 0, 10, 10, 10, 10, 1 } << QRect(72, 72, 0, 0) << QRect(72, 72, 0, 0);
}

void TstPageSetup::previewArithmetic()
{
    QFETCH(QList<int>, input);
    QFETCH(QRect, page);
    QFETCH(QRect, border);
    // The seventh input is the orientation, any nonzero value meaning portrait.
    const PagePreview::TGeometry g
        = PagePreview::Compute(input[0], input[1], input[2], input[3], input[4], input[5], input[6] != 0);
    QCOMPARE(g.Page, page);
    QCOMPARE(g.Border, border);
}

QTEST_MAIN(TstPageSetup)
#include "tst_pagesetup.moc"
