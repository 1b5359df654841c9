/*
 * Tests conversion between millimetres and pixels at a given pixels-per-inch, the half-to-even
 * rounding those conversions share, and how the registered element classes map millimetre
 * properties onto widget geometry. Each `_data` slot fills a QTest table and its matching slot
 * runs once per row. `Units::ScopedPpi` replaces the screen ppi while it lives, and instances
 * nest. The no-ppi overloads and the element property reads and writes depend on that override, so
 * each such test installs a scope first. Properties are reached by name through `WriteReal` and
 * `ReadReal`.
 */
#include "core/propertyaccess.h"
#include "core/roundhalfeven.h"
#include "elements/elementregistry.h"
#include "elements/units.h"

#include <QApplication>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

using namespace PropertyAccess;

class tst_Units : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mmToPixels_data();
    void mmToPixels();
    void roundHalfEven_data();
    void roundHalfEven();
    void pixelsToMM_data();
    void pixelsToMM();
    void screenPpiIsOverriddenForTheScopeOnly();
    void elementGeometry_data();
    void elementGeometry();
    void negativeSizesAreIgnored();
    void displayPixelsToMM();
};

void tst_Units::mmToPixels_data()
{
    QTest::addColumn<double>("ppi");
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("pixels");
    // 10 mm at 96 ppi is 10 * 96 / 25.4 = 37.795..., which rounds to 38 pixels.
    QTest::newRow("96 dpi, 10 mm") << 96.0 << 10.0 << 38;
    QTest::newRow("96 dpi, 0 mm") << 96.0 << 0.0 << 0;
    // 210 * 96 / 25.4 = 793.70..., so an A4 width becomes 794 pixels.
    QTest::newRow("96 dpi, A4 width") << 96.0 << 210.0 << 794;
    QTest::newRow("96 dpi, negative") << 96.0 << -10.0 << -38;
    QTest::newRow("96 dpi, just under a half") << 96.0 << 0.1322916 << 0; // 0.49999...
    // This row sits a hair above the tie, so it must round up to 1 while the row before rounds
    // down to 0.
    QTest::newRow("96 dpi, just over a half") << 96.0 << 0.1322917 << 1;
    QTest::newRow("120 dpi, 10 mm") << 120.0 << 10.0 << 47;
    // 25.4 mm is exactly one inch, so the pixel count equals the ppi.
    QTest::newRow("144 dpi, 25.4 mm") << 144.0 << 25.4 << 144;
    // 297 * 72 / 25.4 = 841.89..., rounded to 842.
    QTest::newRow("72 dpi, 297 mm") << 72.0 << 297.0 << 842;
}

void tst_Units::mmToPixels()
{
    QFETCH(double, ppi);
    QFETCH(double, mm);
    QFETCH(int, pixels);
    // The explicit-ppi overload and the overload that reads the scoped screen ppi must give the
    // same pixel count.
    QCOMPARE(Units::MMToPixels(mm, ppi), pixels);
    const Units::ScopedPpi scope(ppi);
    QCOMPARE(Units::MMToPixels(mm), pixels);
}

// The one rounding that pixels, stored hundredths and whole millimetres share.
void tst_Units::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("wide");
    QTest::addColumn<int>("narrow");
    // Only exact ties go to the even neighbour. 2.51 is not a tie and rounds normally.
    QTest::newRow("2.5 -> 2") << 2.5 << qint64(2) << 2;
    QTest::newRow("3.5 -> 4") << 3.5 << qint64(4) << 4;
    QTest::newRow("-2.5 -> -2") << -2.5 << qint64(-2) << -2;
    QTest::newRow("0.5 -> 0") << 0.5 << qint64(0) << 0;
    QTest::newRow("2.51 -> 3") << 2.51 << qint64(3) << 3;
    QTest::newRow("12.5 down to even") << 12.5 << qint64(12) << 12;
    QTest::newRow("37.5 up to even") << 37.5 << qint64(38) << 38;
    QTest::newRow("below half") << 1004.4999 << qint64(1004) << 1004;
    QTest::newRow("above half") << 1004.9999999999999 << qint64(1005) << 1005;
    // The wide form keeps the full value, while the int form clamps to the int range instead of
    // wrapping.
    QTest::newRow("beyond int saturates narrow") << 1e10 << qint64(10000000000) << INT_MAX;
    QTest::newRow("huge saturates") << 1e30 << std::numeric_limits<qint64>::max() << INT_MAX;
    QTest::newRow("huge negative saturates") << -1e30 << std::numeric_limits<qint64>::min() << INT_MIN;
    // NaN maps to 0 in both forms.
    QTest::newRow("not a number") << std::nan("") << qint64(0) << 0;
}

void tst_Units::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qint64, wide);
    QFETCH(int, narrow);
    QCOMPARE(RoundHalfEven(value), wide);
    QCOMPARE(RoundHalfEvenToInt(value), narrow);
}

void tst_Units::pixelsToMM_data()
{
    QTest::addColumn<double>("ppi");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("mm");
    // The expected millimetres use the same pixels * 25.4 / ppi expression, so the comparison
    // checks that formula rather than a rounded literal.
    QTest::newRow("96 dpi, 38 px") << 96.0 << 38 << 38 * 25.4 / 96;
    QTest::newRow("120 dpi, 47 px") << 120.0 << 47 << 47 * 25.4 / 120;
    QTest::newRow("zero") << 96.0 << 0 << 0.0;
}

void tst_Units::pixelsToMM()
{
    QFETCH(double, ppi);
    QFETCH(int, pixels);
    QFETCH(double, mm);
    QCOMPARE(Units::PixelsToMM(pixels, ppi), mm);
    const Units::ScopedPpi scope(ppi);
    QCOMPARE(Units::PixelsToMM(pixels), mm);
}

void tst_Units::screenPpiIsOverriddenForTheScopeOnly()
{
    // The unscoped screen ppi must be a positive value so that it can be restored and compared at
    // the end.
    const double screen = Units::ScreenPpi();
    QVERIFY(screen > 0);
    {
        const Units::ScopedPpi outer(120);
        {
            const Units::ScopedPpi inner(200);
            // The inner scope wins while both scopes are alive.
            QCOMPARE(Units::ScreenPpi(), 200.0);
        }
        // Ending the inner scope restores the outer override, not the screen value.
        QCOMPARE(Units::ScreenPpi(), 120.0);
    }
    QCOMPARE(Units::ScreenPpi(), screen);
}

void tst_Units::elementGeometry_data()
{
    QTest::addColumn<double>("ppi");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("written");
    QTest::addColumn<int>("pixels");

    // Each row writes one millimetre property and then checks the pixel field it must drive.
    QTest::newRow("96: LeftMM 10") << 96.0 << "LeftMM" << 10.0 << 38;
    QTest::newRow("96: TopMM 10") << 96.0 << "TopMM" << 10.0 << 38;
    QTest::newRow("96: WidthMM 10") << 96.0 << "WidthMM" << 10.0 << 38;
    QTest::newRow("96: HeightMM 0") << 96.0 << "HeightMM" << 0.0 << 0;
    // -5 * 96 / 25.4 = -18.897..., which rounds to -19. Negative positions are accepted.
    QTest::newRow("96: LeftMM negative") << 96.0 << "LeftMM" << -5.0 << -19;
    QTest::newRow("120: WidthMM 10") << 120.0 << "WidthMM" << 10.0 << 47;
    // One inch at 120 ppi gives 120 pixels.
    QTest::newRow("120: TopMM 25.4") << 120.0 << "TopMM" << 25.4 << 120;
}

void tst_Units::elementGeometry()
{
    QFETCH(double, ppi);
    QFETCH(QString, property);
    QFETCH(double, written);
    QFETCH(int, pixels);
    const Units::ScopedPpi scope(ppi);
    // Every registered element class must follow the same mapping.
    for (const ElementRegistry::ElementClass &c : ElementRegistry::Classes()) {
        std::unique_ptr<QWidget> element(c.create(nullptr));
        // The start geometry of 5/50 differs from every expected value, so a property write that
        // changed nothing fails the check.
        element->setGeometry(5, 5, 50, 50);
        QVERIFY(WriteReal(element.get(), property, written));
        const QRect g = element->geometry();
        const int actual = property == QLatin1String("LeftMM") ? g.x()
            : property == QLatin1String("TopMM")               ? g.y()
            : property == QLatin1String("WidthMM")             ? g.width()
                                                               : g.height();
        // The class name in the failure message tells which element class broke.
        QVERIFY2(actual == pixels, c.className);
        // Reading converts the stored pixels back, so 10 mm reads as 38 * 25.4 / 96 = 10.054... mm
        // rather than the 10 that was written.
        QCOMPARE(ReadReal(element.get(), property), pixels * 25.4 / ppi);
    }
}

void tst_Units::negativeSizesAreIgnored()
{
    const Units::ScopedPpi scope(96);
    std::unique_ptr<QWidget> element(ElementRegistry::CreateByKind(ElementRegistry::KindEdit, nullptr));
    element->resize(40, 30);
    // Both negative sizes leave the size unchanged. -0.1 mm would round to 0 pixels, so the
    // rejection must come from the negative millimetre value and not from the rounded pixels.
    WriteReal(element.get(), "WidthMM", -5);
    WriteReal(element.get(), "HeightMM", -0.1);
    QCOMPARE(element->size(), QSize(40, 30));
    // Reads come from the pixels: 10 mm reads back on the grid.
    WriteReal(element.get(), "LeftMM", 10);
    // 38 * 25.4 / 96 = 10.0541666..., which lies within 1e-5 of 10.05417.
    QVERIFY(qAbs(ReadReal(element.get(), "LeftMM") - 10.05417) < 1e-5);
}

void tst_Units::displayPixelsToMM()
{
    // A display of 320 mm over 1280 pixels shows 38 pixels as 9.5 mm.
    QCOMPARE(Units::DisplayPixelsToMM(38, 320.0, 1280), 9.5);
    // A display width of zero pixels yields 0 mm instead of dividing by zero.
    QCOMPARE(Units::DisplayPixelsToMM(38, 320.0, 0), 0.0);
}

// `QTEST_MAIN` creates a `QApplication`, which the element widgets need.
QTEST_MAIN(tst_Units)
#include "tst_units.moc"
