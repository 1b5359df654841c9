/*
 * Checks how labels turn, place and paint their captions. The table tests call LabelPainter's
 * RotatedTextBox and RotatedTextStart directly with fixed numbers. The other tests set up a
 * TctLabel through the PropertyAccess writers, render it with RenderOnto and judge the result from
 * the ink bounds and ink counts taken against the background colour. Every rendering test goes
 * through prepare first, so font, size and colours are fixed and the pixel thresholds keep their
 * meaning. The last three tests read properties and geometry back to check how Angle, the offsets
 * and the caption interact with AutoSize.
 */
#include "core/propertyaccess.h"
#include "elements/ctlabel.h"
#include "elements/elementcolor.h"
#include "elements/labelpainter.h"
#include "paintprobe.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace PropertyAccess;

namespace {
// Background of every prepared label, passed to the ink probes as the colour that counts as empty.
const QColor kWhite(255, 255, 255);
// Magenta painted behind the label in transparency; it is neither the white fill, the black text
// nor the green fill, so a pixel of it shows that the label left the background alone.
const QColor kBack(255, 0, 255);

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size rather than a point size keeps glyph dimensions independent of screen DPI,
    // which the pixel thresholds in the tests rely on.
    font.setPixelSize(20);
    return font;
}

// A white, opaque label with black text in a known font.
void prepare(TctLabel &label, const QString &caption, QSize size)
{
    // AutoSize goes off before Font and Caption are written, because writing Caption with AutoSize
    // on resizes the label to the text (see autoSizeFitsCaption), and the size passed in would not
    // hold.
    WriteBool(&label, "AutoSize", false);
    label.resize(size);
    WriteProperty(&label, "Font", testFont());
    WriteInteger(&label, "FontColor", 0);
    WriteInteger(&label, "Color", int(ElementColor::clWhite));
    WriteString(&label, "Caption", caption);
}
} // namespace

// Each test slot with a matching _data slot is data driven: QTest runs it once per row added
// there.
class tst_LabelPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotatedBoxTable_data();
    void rotatedBoxTable();
    void rotatedStart_data();
    void rotatedStart();
    void rotatedInkFillsItsBox_data();
    void rotatedInkFillsItsBox();
    void rotatedReadingDirection_data();
    void rotatedReadingDirection();
    void layoutOfTallText_data();
    void layoutOfTallText();
    void alignment_data();
    void alignment();
    void offsetsMoveTheText();
    void transparency();
    void disabledDrawsTwice();
    void doubleAmpersandShowsOne();
    void angleNormalisation_data();
    void angleNormalisation();
    void offsetsSwitchAutoSizeOff_data();
    void offsetsSwitchAutoSizeOff();
    void autoSizeFitsCaption();
};

void tst_LabelPainting::rotatedBoxTable_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("size");
    // Each expected side is the sum of two truncated projections. At 40°, 100·cos ≈ 76.6 and
    // 20·sin ≈ 12.9 give width 76 + 12 = 88, and 100·sin ≈ 64.3 and 20·cos ≈ 15.3 give height 64 +
    // 15 = 79. The origin's y of 64 is the truncated 100·sin.
    QTest::addColumn<QPoint>("origin");
    // A caption of 100 x 20 pixels.
    QTest::newRow("0-89: 40") << 40 << QSize(88, 79) << QPoint(0, 64);
    // At 130° the cosine is negative, so width and height swap their terms (64 + 15 and 76 + 12),
    // and the origin moves to x = 64 on the box's bottom edge.
    QTest::newRow("90-179: 130") << 130 << QSize(79, 88) << QPoint(64, 88);
    QTest::newRow("180-269: 220") << 220 << QSize(88, 79) << QPoint(88, 15);
    QTest::newRow("270-359: 310") << 310 << QSize(79, 88) << QPoint(15, 0);
    // Right angles have exact projections, so the box is the caption turned whole. At 90° the
    // origin is the bottom-left corner, because the text reads upwards.
    QTest::newRow("90") << 90 << QSize(20, 100) << QPoint(0, 100);
    QTest::newRow("180") << 180 << QSize(100, 20) << QPoint(100, 20);
    QTest::newRow("270") << 270 << QSize(20, 100) << QPoint(20, 0);
}

void tst_LabelPainting::rotatedBoxTable()
{
    QFETCH(int, angle);
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);
    // RotatedTextBox takes the cosine and sine as well as the angle, so the caller converts
    // degrees and computes both once.
    const double radians = angle * std::numbers::pi / 180.0;
    const LabelPainter::RotatedBox box
        = LabelPainter::RotatedTextBox(100, 20, angle, std::cos(radians), std::sin(radians));
    QCOMPARE(QSize(box.width, box.height), size);
    QCOMPARE(box.origin, origin);
}

void tst_LabelPainting::rotatedStart_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QPoint>("start");
    // Alignment 0, 1, 2 means left, right, centre and layout 0, 1, 2 means top, centre, bottom, as
    // the row names show. The start is the box's place in the client plus the box's origin.
    QTest::newRow("left top") << QSize(200, 100) << QSize(96, 67) << QPoint(0, 50) << 0 << 0 << QPoint(0, 50);
    // Centre: x = (200 − 96) / 2 = 52, and y = (100 − 67) / 2 = 16 in integers plus the origin's
    // 50.
    QTest::newRow("centre centre") << QSize(200, 100) << QSize(96, 67) << QPoint(0, 50) << 2 << 1
                                   << QPoint(52, 16 + 50);
    // Right bottom: x = 60 − 20 = 40, and y = 140 − 100 = 40 plus the origin's 100.
    QTest::newRow("right bottom") << QSize(60, 140) << QSize(20, 100) << QPoint(0, 100) << 1 << 2
                                  << QPoint(40, 40 + 100);
    // When the box is larger than the client the free space would be negative. The start then
    // stays at the origin instead of moving up or left, whatever alignment and layout ask for.
    QTest::newRow("box larger than label: limited")
        << QSize(50, 40) << QSize(96, 67) << QPoint(0, 50) << 2 << 1 << QPoint(0, 50);
    QTest::newRow("larger, right bottom: limited")
        << QSize(50, 40) << QSize(96, 67) << QPoint(0, 50) << 1 << 2 << QPoint(0, 50);
}

void tst_LabelPainting::rotatedStart()
{
    QFETCH(QSize, client);
    QFETCH(QSize, box);
    QFETCH(QPoint, origin);
    QFETCH(int, alignment);
    QFETCH(int, layout);
    QFETCH(QPoint, start);
    LabelPainter::RotatedBox b;
    b.width = box.width();
    b.height = box.height();
    b.origin = origin;
    QCOMPARE(LabelPainter::RotatedTextStart(QRect(QPoint(0, 0), client), b, alignment, layout), start);
}

void tst_LabelPainting::rotatedInkFillsItsBox_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("first quadrant") << 45;
    QTest::newRow("second quadrant") << 135;
    QTest::newRow("third quadrant") << 225;
    QTest::newRow("fourth quadrant") << 315;
}

// Placed left and top, the turned caption lies in its box at the corner.
void tst_LabelPainting::rotatedInkFillsItsBox()
{
    QFETCH(int, angle);
    TctLabel label;
    // Six wide letters fill most of their text cell, which the 60% checks at the end of the test
    // need.
    const QString caption = QStringLiteral("ЖЖЖЖЖЖ");
    prepare(label, caption, QSize(220, 220));
    WriteInteger(&label, "Angle", angle);
    const QImage image = RenderOnto(&label);
    const QRect ink = InkBounds(image, kWhite);
    QVERIFY(!ink.isEmpty());

    // The expected box is built from the font's single-line metrics, passed through RotatedTextBox
    // as in rotatedBoxTable.
    const QSize text = QFontMetrics(testFont()).size(Qt::TextSingleLine, caption);
    const double radians = angle * std::numbers::pi / 180.0;
    const LabelPainter::RotatedBox box = LabelPainter::RotatedTextBox(
        text.width(), text.height(), angle, std::cos(radians), std::sin(radians));
    const QRect expected(0, 0, box.width, box.height);
    // Two pixels of slack on each side allow for antialiasing and rounding at the turned glyph
    // edges.
    QVERIFY2(expected.adjusted(-2, -2, 2, 2).contains(ink),
        qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside box %5x%6")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(box.width)
                       .arg(box.height)));
    // Ink covering more than 60% of each side shows that the caption was turned and placed in the
    // box, not drawn small or cut off.
    QVERIFY(ink.width() > box.width * 0.6);
    QVERIFY(ink.height() > box.height * 0.6);
}

void tst_LabelPainting::rotatedReadingDirection_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("baselineFirstHalf"); // underscores left (vertical) or top (horizontal)
    QTest::newRow("0: baseline below") << 0 << false << false;
    QTest::newRow("90: reads upwards, baseline right") << 90 << true << false;
    QTest::newRow("180: upside down, baseline above") << 180 << false << true;
    QTest::newRow("270: reads downwards, baseline left") << 270 << true << true;
}

void tst_LabelPainting::rotatedReadingDirection()
{
    QFETCH(int, angle);
    QFETCH(bool, vertical);
    QFETCH(bool, baselineFirstHalf);
    TctLabel label;
    prepare(label, QStringLiteral("Ж________"), QSize(200, 200));
    WriteInteger(&label, "Angle", angle);
    const QImage image = RenderOnto(&label);
    const QRect ink = InkBounds(image, kWhite);
    QVERIFY(!ink.isEmpty());
    // A turn by 90° or 270° makes the ink taller than it is wide; 0° and 180° leave it wider.
    QCOMPARE(ink.height() > ink.width(), vertical);
    // The underscores make the most inked line, along the text's baseline.
    int best = -1;
    int bestCount = -1;
    const int from = vertical ? ink.left() : ink.top();
    const int to = vertical ? ink.right() : ink.bottom();
    // Scans across the text's height, in columns when vertical and in rows otherwise. The strict >
    // keeps the first index among equal counts.
    for (int i = from; i <= to; ++i) {
        const int count = vertical ? InkInColumn(image, i, kWhite) : InkInRow(image, i, kWhite);
        if (count > bestCount) {
            bestCount = count;
            best = i;
        }
    }
    // A baseline below the middle (0°) or right of it (90°) puts the best line in the second half;
    // 180° and 270° put it in the first.
    const int middle = (from + to) / 2;
    QCOMPARE(best < middle, baselineFirstHalf);
}

void tst_LabelPainting::layoutOfTallText_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("wideLineShown");
    // Three lines in a label one line high: the middle one is the wide one.
    QTest::newRow("top: first line") << 0 << false;
    QTest::newRow("centre: moved up by half the excess") << 1 << true;
    QTest::newRow("bottom: last line") << 2 << false;
}

void tst_LabelPainting::layoutOfTallText()
{
    QFETCH(int, layout);
    QFETCH(bool, wideLineShown);
    TctLabel label;
    // The label is exactly one font line high, so only one of the three lines fits and Layout
    // decides which one shows.
    const int line = QFontMetrics(testFont()).height();
    prepare(label, QStringLiteral("I\nWWWWWWWW\nI"), QSize(200, line));
    WriteOrdinal(&label, "Layout", layout);
    const QRect ink = InkBounds(RenderOnto(&label), kWhite);
    QVERIFY(!ink.isEmpty());
    QCOMPARE(ink.width() > 60, wideLineShown);
}

void tst_LabelPainting::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("expectedCentreX"); // -1: at the left, -2: at the right
    QTest::addColumn<int>("expectedCentreY"); // -1: at the top, -2: at the bottom
    QTest::newRow("left top") << 0 << 0 << -1 << -1;
    QTest::newRow("right bottom") << 1 << 2 << -2 << -2;
    QTest::newRow("centre centre") << 2 << 1 << 100 << 50;
}

void tst_LabelPainting::alignment()
{
    QFETCH(int, alignment);
    QFETCH(int, layout);
    QFETCH(int, expectedCentreX);
    QFETCH(int, expectedCentreY);
    TctLabel label;
    prepare(label, QStringLiteral("ЖЖ"), QSize(200, 100));
    WriteOrdinal(&label, "Alignment", alignment);
    WriteOrdinal(&label, "Layout", layout);
    const QRect ink = InkBounds(RenderOnto(&label), kWhite);
    // The edge checks on the 200 × 100 label leave room for empty space in the glyph cell: up to 4
    // pixels at the left, 5 at the right, 10 at the top and 14 at the bottom.
    if (expectedCentreX == -1)
        QVERIFY(ink.left() <= 4);
    else if (expectedCentreX == -2)
        QVERIFY(ink.right() >= 194);
    else
        QVERIFY(qAbs(ink.center().x() - expectedCentreX) <= 3);
    if (expectedCentreY == -1)
        QVERIFY(ink.top() <= 10);
    else if (expectedCentreY == -2)
        QVERIFY(ink.bottom() >= 85);
    else
        QVERIFY(qAbs(ink.center().y() - expectedCentreY) <= 6);
}

void tst_LabelPainting::offsetsMoveTheText()
{
    // Runs unturned and turned by 90°. In both cases the offsets must shift the ink by (10, 5) on
    // screen, not along the text's direction.
    for (int angle : { 0, 90 }) {
        TctLabel label;
        prepare(label, QStringLiteral("ЖЖ"), QSize(150, 150));
        WriteInteger(&label, "Angle", angle);
        // Both renders use the same label, so the offsets are the only difference between them.
        const QRect before = InkBounds(RenderOnto(&label), kWhite);
        WriteInteger(&label, "OffsetX", 10);
        WriteInteger(&label, "OffsetY", 5);
        const QRect after = InkBounds(RenderOnto(&label), kWhite);
        QCOMPARE(after.topLeft() - before.topLeft(), QPoint(10, 5));
    }
}

void tst_LabelPainting::transparency()
{
    TctLabel label;
    prepare(label, QStringLiteral("Ж"), QSize(60, 30));
    WriteInteger(&label, "Color", 0x00FF00);
    // Pixel (55, 25) lies in the bottom-right corner of the 60 × 30 label, away from the single
    // glyph, so it shows only the fill.
    QCOMPARE(RenderOnto(&label, kBack).pixelColor(55, 25), QColor(0, 255, 0));
    // Transparent drops the fill: the same pixel then shows the background, while ink against the
    // background shows the text is still drawn.
    WriteBool(&label, "Transparent", true);
    const QImage image = RenderOnto(&label, kBack);
    QCOMPARE(image.pixelColor(55, 25), kBack);
    QVERIFY(!InkBounds(image, kBack).isEmpty());
}

void tst_LabelPainting::disabledDrawsTwice()
{
    TctLabel label;
    prepare(label, QStringLiteral("ЖЖ"), QSize(100, 40));
    WriteInteger(&label, "Color", 0x00FF00); // neither of the two text colours
    label.setEnabled(false);
    // A disabled label must paint its caption in both system button colours. Each is counted by
    // exact pixel match, and the green fill keeps background pixels out of both counts.
    const QColor highlight = ElementColor::ToQColor(ElementColor::clBtnHighlight);
    const QColor shadow = ElementColor::ToQColor(ElementColor::clBtnShadow);
    QVERIFY(highlight != shadow);
    const QImage image = RenderOnto(&label);
    int highlights = 0;
    int shadows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            highlights += image.pixel(x, y) == highlight.rgb();
            shadows += image.pixel(x, y) == shadow.rgb();
        }
    }
    QVERIFY2(shadows > 10, qPrintable(QString::number(shadows) + shadow.name()));
    QVERIFY2(highlights > 3, qPrintable(QString::number(highlights) + highlight.name()));
}

void tst_LabelPainting::doubleAmpersandShowsOne()
{
    TctLabel label;
    prepare(label, QStringLiteral("&&"), QSize(60, 30));
    const QImage shown = RenderOnto(&label);
    // Reference image: one '&' drawn top-left in the same 60 × 30 area. Matching ink bounds mean
    // '&&' is shown as a single ampersand.
    QImage expected(shown.size(), QImage::Format_ARGB32);
    expected.fill(kWhite);
    {
        QPainter painter(&expected);
        // Captions are drawn unhinted, as they are measured.
        painter.setFont(LabelPainter::TextFont(testFont()));
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 60, 30), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("&"));
    }
    QCOMPARE(InkBounds(shown, kWhite), InkBounds(expected, kWhite));
}

void tst_LabelPainting::angleNormalisation_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");
    // Angles are stored in 0–359 modulo 360: −90 + 360 = 270, 720 and −360 give 0, and 365 − 360 =
    // 5.
    QTest::newRow("-90 -> 270") << -90 << 270;
    QTest::newRow("720 -> 0") << 720 << 0;
    QTest::newRow("359") << 359 << 359;
    QTest::newRow("-360 -> 0") << -360 << 0;
    QTest::newRow("365 -> 5") << 365 << 5;
}

void tst_LabelPainting::angleNormalisation()
{
    QFETCH(int, written);
    QFETCH(int, stored);
    TctLabel label;
    // The write succeeds for every value, including negative angles and several full turns.
    QVERIFY(WriteInteger(&label, "Angle", written));
    QCOMPARE(ReadInteger(&label, "Angle"), stored);
    // A turned label stops sizing itself; writing the same angle again touches nothing.
    QCOMPARE(ReadBool(&label, "AutoSize"), stored == 0);
    // AutoSize is switched back on by hand. Writing the unchanged angle must leave it on, so only
    // a real change of angle turns it off.
    WriteBool(&label, "AutoSize", true);
    WriteInteger(&label, "Angle", written);
    QVERIFY(ReadBool(&label, "AutoSize"));
}

void tst_LabelPainting::offsetsSwitchAutoSizeOff_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("autoSize");
    // Only positive offsets switch AutoSize off; zero and negative values keep it on, and in every
    // row the value is stored exactly as written.
    QTest::newRow("OffsetX 0 keeps it") << "OffsetX" << 0 << true;
    QTest::newRow("OffsetX 3 switches off") << "OffsetX" << 3 << false;
    QTest::newRow("OffsetX -3 keeps it") << "OffsetX" << -3 << true;
    QTest::newRow("OffsetY 2 switches off") << "OffsetY" << 2 << false;
}

void tst_LabelPainting::offsetsSwitchAutoSizeOff()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(bool, autoSize);
    TctLabel label;
    // AutoSize is set on explicitly, so the row alone decides the outcome.
    WriteBool(&label, "AutoSize", true);
    WriteInteger(&label, property, value);
    QCOMPARE(ReadInteger(&label, property), value);
    QCOMPARE(ReadBool(&label, "AutoSize"), autoSize);
}

void tst_LabelPainting::autoSizeFitsCaption()
{
    TctLabel label;
    WriteProperty(&label, "Font", testFont());
    label.setGeometry(100, 10, 50, 50);
    WriteBool(&label, "AutoSize", true);
    WriteString(&label, "Caption", QStringLiteral("ЖЖЖЖ"));
    // The expected size is the caption's metrics size with no flags, in the same font the label
    // was given.
    const QSize text = QFontMetrics(testFont()).size(0, QStringLiteral("ЖЖЖЖ"));
    QCOMPARE(label.size(), text);
    // Resizing to the caption keeps the left edge at 100.
    QCOMPARE(label.x(), 100);
    // A right-aligned label keeps its right edge.
    WriteOrdinal(&label, "Alignment", 1);
    // The right edge is taken after the switch to right alignment and before the shorter caption,
    // so the comparison shows the edge held while the width shrank.
    const int right = label.geometry().right();
    WriteString(&label, "Caption", QStringLiteral("Ж"));
    QCOMPARE(label.geometry().right(), right);
    QVERIFY(label.width() < text.width());
}

QTEST_MAIN(tst_LabelPainting)
#include "tst_labelpainting.moc"
