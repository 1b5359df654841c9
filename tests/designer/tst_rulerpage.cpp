// Rulers and the design page: scale, tick placement, painting, the page's
// dot grid and its creation order of elements.
#include "elements/ctpage.h"
#include "elements/ctpanel.h"
#include "elements/elementcolor.h"
#include "elements/units.h"

#include <QImage>
#include <QtTest>

class TestRulerPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleAcceptsOnlyFiftyToTwoHundred_data();
    void scaleAcceptsOnlyFiftyToTwoHundred();
    void ticksFallOnRoundedCentimetreQuarters();
    void pageSetsOriginAndExtentByOrientation_data();
    void pageSetsOriginAndExtentByOrientation();
    void horizontalRulerPaintsTicksNumbersAndMarkedExtent();
    void verticalRulerPaintsOutsideAreasTicksAndRotatedNumbers();
    void markerPatternKeepsBackgroundUntilObjectColorIsWritten();
    void gridSizeZeroIsStoredAsOne();
    void pageGridIsSingleDotsAndNeedsOneFullStep_data();
    void pageGridIsSingleDotsAndNeedsOneFullStep();
    void pageKeepsCreationOrderApartFromStacking();
    void movingPageIsReported();
};

// A value outside 50..200 is ignored, and the new ruler keeps its default of 100.
void TestRulerPage::scaleAcceptsOnlyFiftyToTwoHundred_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("49 refused") << 49 << 100;
    QTest::newRow("50 accepted") << 50 << 50;
    QTest::newRow("200 accepted") << 200 << 200;
    QTest::newRow("201 refused") << 201 << 100;
    QTest::newRow("0 refused") << 0 << 100;
}

void TestRulerPage::scaleAcceptsOnlyFiftyToTwoHundred()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    TctPanel ruler;
    ruler.SetScale(static_cast<ushort>(value));
    QCOMPARE(int(ruler.Scale()), expected);
}

void TestRulerPage::ticksFallOnRoundedCentimetreQuarters()
{
    Units::ScopedPpi ppi(96);
    TctPanel ruler;
    // At 96 ppi the spacing is a fraction, so each tick position is rounded on its own instead of
    // stepping by a rounded spacing.
    QCOMPARE(ruler.TickSpacing(), 9.5);
    // 9.5 and 28.5 round to the even neighbours 10 and 28.
    const QList<int> ticks = TctPanel::TickPositions(0, ruler.TickSpacing(), 60);
    // The first tick is one spacing after the origin, not at it. 47.5 also rounds to the even 48,
    // and the next tick, 66.5, is past the length of 60.
    QCOMPARE(ticks.mid(0, 6), (QList<int> { 10, 19, 28, 38, 48, 57 }));
    // Shifted by the page origin (14.5 rounds to 14), and cut at the ruler's end.
    QCOMPARE(TctPanel::TickPositions(5, 9.5, 30), (QList<int> { 14, 24 }));

    ruler.SetScaleUnits(TctPanel::suInch);
    ruler.SetScale(50);
    QCOMPARE(ruler.TickSpacing(), 12.0);
}

void TestRulerPage::pageSetsOriginAndExtentByOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("pageSize");
    // The page geometry set below is (7, 9, 120, 80). The horizontal ruler takes x and width from
    // it, the vertical ruler y and height.
    QTest::newRow("horizontal takes left and width") << int(TctPanel::poHorz) << 7 << 120;
    QTest::newRow("vertical takes top and height") << int(TctPanel::poVert) << 9 << 80;
}

void TestRulerPage::pageSetsOriginAndExtentByOrientation()
{
    QFETCH(int, orientation);
    QFETCH(int, dx);
    QFETCH(int, pageSize);
    QWidget host;
    TctPage page(&host);
    page.setGeometry(7, 9, 120, 80);
    TctPanel ruler;
    ruler.SetOrientation(TctPanel::TPanelOrientation(orientation));
    ruler.SetPage(&page);
    QCOMPARE(ruler.Dx(), dx);
    QCOMPARE(int(ruler.PageSize()), pageSize);
    // The same page again changes nothing, even after Dx was moved.
    ruler.SetDx(1);
    ruler.SetPage(&page);
    // Dx stays 1, so repeating SetPage with the same page does not reset Dx.
    QCOMPARE(ruler.Dx(), 1);
}

void TestRulerPage::horizontalRulerPaintsTicksNumbersAndMarkedExtent()
{
    Units::ScopedPpi ppi(96);
    TctPanel ruler;
    ruler.resize(200, 20);
    ruler.SetColor(ElementColor::clWhite);
    ruler.SetOutColor(ElementColor::FromRgb(0, 0, 255));
    ruler.SetDx(0);
    // The origin is 0 and the page is 150 pixels long, so columns 150 and beyond are past the
    // page.
    ruler.SetPageSize(150);
    ruler.SetObjectColor(ElementColor::FromRgb(255, 0, 0));
    ruler.SetObjectSideColor(ElementColor::FromRgb(0, 255, 0));
    ruler.SetDrawObjectBorders(true);
    ruler.SetObjectSide(100);
    ruler.SetObjectSize(20);
    QPalette palette = ruler.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    // Ticks and numbers are checked in black, which is the colour set here as WindowText.
    ruler.setPalette(palette);
    const QImage image = ruler.grab().toImage();

    // Tick 1 (2 px) at column 10, tick 2 (5 px) at 19, none between.
    QCOMPARE(image.pixelColor(10, 9), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10, 12), QColor(Qt::white));
    QCOMPARE(image.pixelColor(19, 7), QColor(Qt::black));
    QCOMPARE(image.pixelColor(19, 11), QColor(Qt::black));
    // Column 14 lies between ticks 1 and 2 and has no mark. Row 12 differs at columns 10 and 19,
    // so tick 1 is shorter than tick 2.
    QCOMPARE(image.pixelColor(14, 9), QColor(Qt::white));
    // Past the page the ruler is out-coloured.
    QCOMPARE(image.pixelColor(170, 2), QColor(Qt::blue));
    // The marked extent: checkerboard between two side lines.
    QCOMPARE(image.pixelColor(100, 1), QColor(Qt::green));
    // The side lines are at ObjectSide = 100 and at ObjectSide + ObjectSize = 120.
    QCOMPARE(image.pixelColor(120, 1), QColor(Qt::green));
    const QColor a = image.pixelColor(104, 1);
    const QColor b = image.pixelColor(105, 1);
    QVERIFY(a != b);
    // Neighbouring columns inside the extent differ, so the fill alternates per pixel, and one of
    // each pair is the object colour.
    QVERIFY(a == QColor(Qt::red) || b == QColor(Qt::red));
    // A number is written around tick 4 (column 38): some ink near it, none
    // far between ticks.
    bool inkNearNumber = false;
    // Column 38 itself is skipped, so any ink found belongs to the number and not to a tick line.
    for (int x = 34; x <= 45; ++x)
        for (int y = 0; y < 20; ++y)
            inkNearNumber = inkNearNumber || (x != 38 && image.pixelColor(x, y) == QColor(Qt::black));
    QVERIFY(inkNearNumber);
}

void TestRulerPage::verticalRulerPaintsOutsideAreasTicksAndRotatedNumbers()
{
    Units::ScopedPpi ppi(96);
    TctPanel ruler;
    ruler.SetOrientation(TctPanel::poVert);
    ruler.resize(20, 200);
    ruler.SetColor(ElementColor::clWhite);
    ruler.SetOutColor(ElementColor::FromRgb(0, 0, 255));
    // With origin 30 and a 100-pixel page, rows 0 to 29 and rows from 130 on are out-coloured; the
    // rows between take the ruler colour.
    ruler.SetDx(30);
    ruler.SetPageSize(100);
    QPalette palette = ruler.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    ruler.setPalette(palette);
    const QImage image = ruler.grab().toImage();
    QCOMPARE(image.pixelColor(1, 10), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(1, 60), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1, 150), QColor(Qt::blue));
    // Ticks 3 and 5 lie across rows 58 and 78; tick 4 (row 68) has no line
    // but the rotated number 1 around it.
    QCOMPARE(image.pixelColor(10, 58), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10, 78), QColor(Qt::black));
    int ink = 0;
    // Rows 60 to 76 lie between ticks 3 and 5, where only the number can leave black pixels.
    for (int y = 60; y <= 76; ++y)
        for (int x = 0; x < 20; ++x)
            ink += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    QVERIFY(ink > 0);
}

void TestRulerPage::markerPatternKeepsBackgroundUntilObjectColorIsWritten()
{
    TctPanel ruler;
    ruler.SetColor(ElementColor::FromRgb(255, 255, 0));
    ruler.SetObjectColor(ElementColor::FromRgb(255, 0, 0));
    QImage pattern = ruler.MarkerPattern();
    QCOMPARE(pattern.size(), QSize(8, 8));
    // In the 8 x 8 pattern, (0, 0) and (1, 1) take the object colour, while (1, 0) and (6, 7) keep
    // the background.
    QCOMPARE(pattern.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(pattern.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(pattern.pixelColor(1, 0), QColor(Qt::yellow));
    QCOMPARE(pattern.pixelColor(6, 7), QColor(Qt::yellow));

    ruler.SetColor(ElementColor::clWhite);
    // Changing only the background leaves the pattern as it was built. Writing the object colour
    // again rebuilds it with the current background.
    QCOMPARE(ruler.MarkerPattern().pixelColor(1, 0), QColor(Qt::yellow));
    ruler.SetObjectColor(ElementColor::FromRgb(255, 0, 0));
    QCOMPARE(ruler.MarkerPattern().pixelColor(1, 0), QColor(Qt::white));
}

void TestRulerPage::gridSizeZeroIsStoredAsOne()
{
    Units::ScopedPpi ppi(96);
    TctPage page;
    QCOMPARE(int(page.GridSize()), 5);
    // The steps match 10 mm = 38 pixels at 96 ppi: size 10 gives 38, size 5 gives 19 (18.9
    // rounded), and size 1 gives 4 (3.8 rounded).
    QCOMPARE(page.GridStep(), 19);
    page.SetGridSize(0);
    // Zero is stored as 1, so the grid step never becomes 0 pixels.
    QCOMPARE(int(page.GridSize()), 1);
    QCOMPARE(page.GridStep(), 4);
    page.SetGridSize(10);
    QCOMPARE(page.GridStep(), 38);
}

void TestRulerPage::pageGridIsSingleDotsAndNeedsOneFullStep_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("dots");
    // With size 10 the step is 38 pixels, so a height of 37 is one pixel short of a full step.
    QTest::newRow("lower than a step: no grid") << 37 << false;
    QTest::newRow("one step high: dots") << 38 << true;
    QTest::newRow("several steps: dots") << 100 << true;
}

void TestRulerPage::pageGridIsSingleDotsAndNeedsOneFullStep()
{
    QFETCH(int, height);
    QFETCH(bool, dots);
    Units::ScopedPpi ppi(96);
    TctPage page;
    page.SetBevelOuter(TctPage::bvNone);
    page.SetColor(ElementColor::clWhite);
    page.SetGridColor(ElementColor::clBlack);
    page.SetGridSize(10);
    page.resize(100, height);
    const QImage image = page.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0) == QColor(Qt::black), dots);
    QCOMPARE(image.pixelColor(38, 0) == QColor(Qt::black), dots);
    // Column 39, next to a dot, and column 19, halfway between dots, stay white, so the grid is
    // single dots and not lines.
    QCOMPARE(image.pixelColor(39, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(19, 0), QColor(Qt::white));
    if (height >= 76)
        QCOMPARE(image.pixelColor(76, 76), QColor(Qt::black));

    page.SetDrawGrid(false);
    // With the grid off, even the dot at the origin is gone.
    QCOMPARE(page.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
}

void TestRulerPage::pageKeepsCreationOrderApartFromStacking()
{
    TctPage page;
    auto *furniture = new QWidget(&page);
    // Furniture is a child of the page but is kept out of Elements().
    page.SetFurniture(furniture);
    auto *a = new QWidget(&page);
    auto *b = new QWidget(&page);
    auto *c = new QWidget(&page);
    QCOMPARE(page.Elements(), (QList<QWidget *> { a, b, c }));

    a->raise();
    c->lower();
    // raise() and lower() change only the stacking; Elements() stays in creation order.
    QCOMPARE(page.Elements(), (QList<QWidget *> { a, b, c }));

    page.SetCreationIndex(c, 0);
    // Moving c to index 0 shifts the others up one place; index 2 then puts c back last.
    QCOMPARE(page.Elements(), (QList<QWidget *> { c, a, b }));
    page.SetCreationIndex(c, 2);
    QCOMPARE(page.Elements(), (QList<QWidget *> { a, b, c }));

    delete b;
    QCOMPARE(page.Elements(), (QList<QWidget *> { a, c }));
    c->setParent(nullptr);
    QCOMPARE(page.ElementCount(), 1);
    // After reparenting to null the page no longer owns c, so the test deletes it itself.
    delete c;
}

void TestRulerPage::movingPageIsReported()
{
    QWidget host;
    TctPage page(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy moved(&page, &TctPage::OnMovePage);
    page.move(20, 30);
    // A single move gives exactly one signal.
    QCOMPARE(moved.count(), 1);
}

QTEST_MAIN(TestRulerPage)
#include "tst_rulerpage.moc"
