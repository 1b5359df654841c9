/*
 * Renders element widgets onto an image pre-filled with a magenta backdrop and checks chosen
 * pixels, so any pixel left unpainted shows kBack. Each test builds one element, sets its
 * properties by name through the PropertyAccess helpers, then calls RenderOnto and either checks
 * listed (point, colour) probes through verifyProbes or counts matching pixels along a row or
 * area. Data functions supply one row per look, and the test slot of the same name fetches the
 * columns and does the painting. Colour properties take ints in 0x00BBGGRR order, so red is
 * written as 0x0000FF.
 */
#include "core/propertyaccess.h"
#include "elements/ctcheckbox.h"
#include "elements/ctcomboedit.h"
#include "elements/ctdateedit.h"
#include "elements/ctimage.h"
#include "elements/ctline.h"
#include "elements/ctrichedit.h"
#include "elements/ctshape.h"
#include "elements/elementcolor.h"
#include "paintprobe.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QTest>

using namespace PropertyAccess;

namespace {
// Passed to RenderOnto as the fill, so a probe expecting kBack asserts that the element left that
// pixel alone.
const QColor kBack(255, 0, 255); // what unpainted pixels show
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);
// Example: 0x0000FF puts FF in the lowest byte, which is red, so it renders as QColor(255, 0, 0).
// By the same rule 0xFF0000 renders blue and 0x00FF00 green.
constexpr int kRedValue = 0x0000FF; // 0x00BBGGRR
} // namespace

using Probes = QList<QPair<QPoint, QColor>>;
// Lets QTest data columns hold a Probes value.
Q_DECLARE_METATYPE(Probes)

class tst_ElementPainting : public QObject
{
    Q_OBJECT

private:
    // Compares each probed pixel exactly, alpha included, and stops at the first mismatch. It
    // reports the coordinates with both colours as hex names so a failing row names the wrong
    // pixel.
    static void verifyProbes(const QImage &image, const Probes &probes)
    {
        // QVERIFY2 returns from this helper only, so the calling test goes on after a failed
        // probe.
        for (const auto &[point, colour] : probes) {
            const QColor actual = image.pixelColor(point);
            QVERIFY2(actual == colour,
                qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                               .arg(point.x())
                               .arg(point.y())
                               .arg(actual.name(), colour.name())));
        }
    }

private Q_SLOTS:
    void checkBox_data();
    void checkBox();
    void checkBoxDottedFrame();
    void checkBoxFrameOnPaper_data();
    void checkBoxFrameOnPaper();
    void line_data();
    void line();
    void shape_data();
    void shape();
    void shapeRectArithmetic_data();
    void shapeRectArithmetic();
    void richEditFrame_data();
    void richEditFrame();
    void richEditTextOffset_data();
    void richEditTextOffset();
    void dateAndListShowTheirValue();
    void image();
};

// Every row uses the default 16 x 16 box and the properties given in its map. Colour ints follow
// the BGR rule of kRedValue.
void tst_ElementPainting::checkBox_data()
{
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Probes>("probes");

    // A 16 x 16 box: background white, frame at x/y 1..15.
    const Probes frame { { { 0, 0 }, kWhite }, { { 1, 8 }, kBlack }, { { 15, 8 }, kBlack },
        { { 8, 1 }, kBlack }, { { 8, 15 }, kBlack }, { { 8, 8 }, kWhite } };
    // CheckerType 0 selects the X mark, but the box is unchecked, so only the background and frame
    // may show.
    QTest::newRow("unchecked: background and frame only")
        << QVariantMap { { "CheckerType", 0 } } << true << frame;
    // Only Checked is set, so the mark drawn is the default V. The sixth frame probe, the white
    // centre, is dropped because the V's strokes pass next to it, for example at (9, 8).
    QTest::newRow("V mark") << QVariantMap { { "Checked", true } } << true
                            << (frame.mid(0, 5)
                                   + Probes { { { 4, 6 }, kBlack }, { { 5, 9 }, kBlack },
                                       { { 6, 12 }, kBlack }, { { 9, 8 }, kBlack }, { { 11, 5 }, kBlack },
                                       { { 12, 12 }, kWhite }, { { 4, 12 }, kWhite } });
    QTest::newRow("X mark") << QVariantMap { { "Checked", true }, { "CheckerType", 0 } } << true
                            << Probes { { { 4, 4 }, kBlack }, { { 8, 8 }, kBlack }, { { 11, 11 }, kBlack },
                                   { { 11, 5 }, kBlack }, { { 5, 11 }, kBlack }, { { 8, 4 }, kWhite } };
    // With width 1 the line mark lies on row 8 alone, and rows 7 and 9 stay white.
    QTest::newRow("line mark, width 1: y = 8")
        << QVariantMap { { "Checked", true }, { "CheckerType", 2 } } << true
        << Probes { { { 4, 8 }, kBlack }, { { 11, 8 }, kBlack }, { { 8, 7 }, kWhite }, { { 8, 9 }, kWhite } };
    // Width 3 moves the band up to rows 6 to 8, with 5 and 9 white, so the line is not simply
    // centred on row 8.
    QTest::newRow("line mark, width 3: y = 7")
        << QVariantMap { { "Checked", true }, { "CheckerType", 2 }, { "CheckWidth", 3 } } << true
        << Probes { { { 8, 6 }, kBlack }, { { 8, 7 }, kBlack }, { { 8, 8 }, kBlack }, { { 8, 5 }, kWhite },
               { { 8, 9 }, kWhite } };
    // Shows where each colour property lands: Color 0x00FF00 fills the background green,
    // FrameColor red colours the frame, and CheckColor 0xFF0000 makes the mark blue.
    QTest::newRow("colours") << QVariantMap { { "Checked", true }, { "CheckerType", 2 },
        { "Color", 0x00FF00 }, { "FrameColor", kRedValue }, { "CheckColor", 0xFF0000 } }
                             << true
                             << Probes { { { 0, 0 }, QColor(0, 255, 0) }, { { 1, 8 }, kRed },
                                    { { 8, 8 }, QColor(0, 0, 255) } };
    // FrameColor is set to red, yet the frame and the mark both come out silver while the green
    // background stays.
    QTest::newRow("disabled: silver frame and mark, background kept") << QVariantMap {
        { "Checked", true }, { "CheckerType", 2 }, { "Color", 0x00FF00 }, { "FrameColor", kRedValue }
    } << false << Probes { { { 0, 0 }, QColor(0, 255, 0) }, { { 1, 8 }, kSilver }, { { 8, 8 }, kSilver } };
    // ClearBox leaves both the corner and the middle at kBack. The frame still shows, including
    // its corners at (1, 1) and (1, 15).
    QTest::newRow("clear box: no background, polygon frame")
        << QVariantMap { { "ClearBox", true } } << true
        << Probes { { { 0, 0 }, kBack }, { { 8, 8 }, kBack }, { { 1, 1 }, kBlack }, { { 15, 8 }, kBlack },
               { { 8, 15 }, kBlack }, { { 1, 15 }, kBlack } };
}

void tst_ElementPainting::checkBox()
{
    // Property writes fail the row with the key as message, so a misspelled or unknown name is
    // caught rather than silently ignored.
    QFETCH(QVariantMap, properties);
    QFETCH(bool, enabled);
    QFETCH(Probes, probes);
    TctCheckBox box;
    // The probes in checkBox_data assume this default size.
    QCOMPARE(box.size(), QSize(16, 16));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QVERIFY2(WriteProperty(&box, it.key(), it.value()), qPrintable(it.key()));
    // Enabled is set after the properties so the disabled row checks the silver look over colours
    // already written.
    box.setEnabled(enabled);
    verifyProbes(RenderOnto(&box, kBack), probes);
}

// With CheckInRect false the frame is dotted. Row y = 1 between x 2 and 37 must hold more than
// five black and more than five white pixels, which a solid black frame cannot give.
void tst_ElementPainting::checkBoxDottedFrame()
{
    TctCheckBox box;
    box.resize(40, 40);
    WriteBool(&box, "CheckInRect", false);
    const QImage image = RenderOnto(&box, kBack);
    int black = 0;
    int white = 0;
    for (int x = 2; x < 38; ++x) {
        black += image.pixelColor(x, 1) == kBlack;
        white += image.pixelColor(x, 1) == kWhite;
    }
    QVERIFY(black > 5);
    QVERIFY(white > 5);
}

// Each row pairs CheckInRect with whether a solid black frame is expected on the replayed picture.
void tst_ElementPainting::checkBoxFrameOnPaper_data()
{
    QTest::addColumn<bool>("checkInRect");
    QTest::addColumn<bool>("framed");
    QTest::newRow("solid frame prints") << true << true;
    // The dotted one only marks the box for the designer: the blank has its square.
    QTest::newRow("dotted frame stays on the screen") << false << false;
}

// Printers and PDF get the box recorded as a picture, as the test print does.
void tst_ElementPainting::checkBoxFrameOnPaper()
{
    // The box is checked, so both rows also carry a mark to find.
    QFETCH(bool, checkInRect);
    QFETCH(bool, framed);
    TctCheckBox box;
    box.resize(40, 40);
    WriteBool(&box, "CheckInRect", checkInRect);
    WriteBool(&box, "Checked", true);
    // Paints into a QPicture first, so what is checked is the recorded painting, not a direct
    // render.
    QPicture picture;
    {
        // The painter lives in its own block so that recording has ended before the picture is
        // replayed.
        QPainter recorder(&picture);
        box.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    // The picture is replayed onto an ARGB image filled with kBack, the same backdrop the
    // on-screen tests use.
    QImage paper(box.size(), QImage::Format_ARGB32);
    paper.fill(kBack);
    {
        // Scoped so the painter finishes before the image is read.
        QPainter painter(&paper);
        painter.drawPicture(0, 0, picture);
    }
    // The frame counts as printed when more than five pixels of row 1 are black. Whether that
    // holds must match the framed column.
    int frame = 0;
    for (int x = 2; x < 38; ++x)
        frame += paper.pixelColor(x, 1) == kBlack;
    QCOMPARE(frame > 5, framed);
    // The check itself prints either way.
    int check = 0;
    // Counts dark pixels, those with HSV value below 100, in the inner area that excludes the
    // frame rows, so the count only sees the mark.
    for (int y = 6; y < 34; ++y)
        for (int x = 6; x < 34; ++x)
            check += paper.pixelColor(x, y).value() < 100;
    QVERIFY2(check > 20, qPrintable(QString::number(check)));
}

// The direction ordinals 0 to 3 give horizontal, down diagonal, vertical and up diagonal. Pen
// style 5 draws nothing, and the pen colour is red.
void tst_ElementPainting::line_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<Probes>("probes");
    // The element is 20 x 10.
    QTest::newRow("horizontal") << 0 << 1 << 0
                                << Probes { { { 0, 0 }, kRed }, { { 19, 0 }, kRed }, { { 10, 1 }, kBack },
                                       { { 0, 5 }, kBack } };
    // From the top-left corner through the centre (10, 5).
    QTest::newRow("down diagonal") << 1 << 1 << 0
                                   << Probes { { { 0, 0 }, kRed }, { { 10, 5 }, kRed }, { { 10, 0 }, kBack },
                                          { { 0, 9 }, kBack } };
    QTest::newRow("vertical") << 2 << 1 << 0
                              << Probes { { { 0, 0 }, kRed }, { { 0, 9 }, kRed }, { { 1, 5 }, kBack },
                                     { { 10, 0 }, kBack } };
    // Runs from the bottom-left towards the top-right: (2, 9) and (10, 5) are red while (0, 0) and
    // (19, 9) stay unpainted.
    QTest::newRow("up diagonal") << 3 << 1 << 0
                                 << Probes { { { 10, 5 }, kRed }, { { 2, 9 }, kRed }, { { 0, 0 }, kBack },
                                        { { 19, 9 }, kBack } };
    // A 3-pixel pen along the top edge inks rows 0 and 1 only, and row 2 stays unpainted.
    QTest::newRow("horizontal, width 3")
        << 0 << 3 << 0 << Probes { { { 10, 0 }, kRed }, { { 10, 1 }, kRed }, { { 10, 2 }, kBack } };
    QTest::newRow("clear pen draws nothing") << 0 << 1 << 5 << Probes { { { 10, 0 }, kBack } };
}

// Writes the row's direction, width and style, always with a red pen, onto a 20 x 10 line.
void tst_ElementPainting::line()
{
    QFETCH(int, direction);
    QFETCH(int, penWidth);
    QFETCH(int, penStyle);
    QFETCH(Probes, probes);
    TctLine line;
    line.resize(20, 10);
    // Enumerated properties are written by ordinal, plain numbers by integer.
    WriteOrdinal(&line, "LineDirection", direction);
    WriteInteger(&line, "PenWidth", penWidth);
    WriteOrdinal(&line, "PenStyle", penStyle);
    WriteInteger(&line, "PenColor", kRedValue);
    verifyProbes(RenderOnto(&line, kBack), probes);
}

// Shape ordinals 0 to 5 follow the row names. Brush style 1 leaves the inside unpainted, and style
// 6 is checked by extra counting in shape().
void tst_ElementPainting::shape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("brushStyle");
    QTest::addColumn<Probes>("probes");
    // The blue that BrushColor 0xFF0000 gives under the BGR rule.
    const QColor fill(0, 0, 255);
    // The element is 40 x 20, black pen, blue brush.
    QTest::newRow("rectangle") << 0 << 1 << 0
                               << Probes { { { 0, 0 }, kBlack }, { { 39, 10 }, kBlack },
                                      { { 20, 19 }, kBlack }, { { 20, 10 }, fill }, { { 1, 1 }, fill } };
    // The 20 x 20 square sits centred in the 40-pixel width, from x 10 to 29, so x 5 and 34 stay
    // unpainted.
    QTest::newRow("square") << 1 << 1 << 0
                            << Probes { { { 10, 10 }, kBlack }, { { 29, 10 }, kBlack }, { { 5, 10 }, kBack },
                                   { { 34, 10 }, kBack }, { { 20, 10 }, fill } };
    QTest::newRow("round rectangle") << 2 << 1 << 0
                                     << Probes { { { 0, 0 }, kBack }, { { 20, 0 }, kBlack },
                                            { { 0, 10 }, kBlack }, { { 20, 10 }, fill } };
    // The rounded square's corner at (10, 0) is left unpainted while its top edge at (20, 0) is
    // inked.
    QTest::newRow("round square") << 3 << 1 << 0
                                  << Probes { { { 10, 0 }, kBack }, { { 20, 0 }, kBlack },
                                         { { 10, 10 }, kBlack }, { { 5, 10 }, kBack }, { { 20, 10 }, fill } };
    QTest::newRow("ellipse") << 4 << 1 << 0
                             << Probes { { { 0, 0 }, kBack }, { { 39, 19 }, kBack }, { { 20, 0 }, kBlack },
                                    { { 0, 10 }, kBlack }, { { 20, 10 }, fill } };
    // The circle fits the 20-pixel height and is centred, so (11, 1) lies outside its curve.
    QTest::newRow("circle") << 5 << 1 << 0
                            << Probes { { { 10, 10 }, kBlack }, { { 20, 0 }, kBlack }, { { 11, 1 }, kBack },
                                   { { 5, 10 }, kBack }, { { 20, 10 }, fill } };
    // The 3-pixel pen stays inside the element: columns 0 to 2 are black and column 3 is fill,
    // instead of the stroke being clipped at the edge.
    QTest::newRow("rectangle, pen 3 stays inside")
        << 0 << 3 << 0
        << Probes { { { 0, 10 }, kBlack }, { { 2, 10 }, kBlack }, { { 3, 10 }, fill }, { { 39, 10 }, kBlack },
               { { 20, 19 }, kBlack }, { { 20, 16 }, fill } };
    QTest::newRow("rectangle, clear brush")
        << 0 << 1 << 1 << Probes { { { 0, 0 }, kBlack }, { { 20, 10 }, kBack } };
    // Only the corner is probed here; the hatch itself is checked in shape().
    QTest::newRow("rectangle, cross hatch") << 0 << 1 << 6 << Probes { { { 0, 0 }, kBlack } };
}

// Each row's shape is drawn on a 40 x 20 element with a black pen, PenColor 0, and a blue brush.
void tst_ElementPainting::shape()
{
    QFETCH(int, shape);
    QFETCH(int, penWidth);
    QFETCH(int, brushStyle);
    QFETCH(Probes, probes);
    TctShape element;
    element.resize(40, 20);
    WriteOrdinal(&element, "Shape", shape);
    WriteInteger(&element, "PenWidth", penWidth);
    WriteInteger(&element, "PenColor", 0);
    WriteInteger(&element, "BrushColor", 0xFF0000);
    WriteOrdinal(&element, "BrushStyle", brushStyle);
    const QImage image = RenderOnto(&element, kBack);
    verifyProbes(image, probes);
    // Row 10 from x 2 to 37 must show both brush blue and kBack, so a solid fill or an empty
    // inside both fail.
    if (brushStyle == 6) { // a hatch shows the page between its lines
        int blue = 0;
        int back = 0;
        for (int x = 2; x < 38; ++x) {
            blue += image.pixelColor(x, 10) == QColor(0, 0, 255);
            back += image.pixelColor(x, 10) == kBack;
        }
        QVERIFY(blue > 0);
        QVERIFY(back > 0);
    }
}

// ShapeRect(width, height, pen, shape) for a 40 x 20 element. Example with pen 4: left and top are
// 4 / 2 = 2, the width is 40 - 4 + 1 = 37 and the height is 20 - 4 + 1 = 17. Pen 0 gives the same
// rectangle as pen 1.
void tst_ElementPainting::shapeRectArithmetic_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("pen 1") << 1 << 0 << QRect(0, 0, 40, 20);
    QTest::newRow("pen 0 one smaller") << 0 << 0 << QRect(0, 0, 40, 20);
    QTest::newRow("pen 4") << 4 << 0 << QRect(2, 2, 37, 17);
    QTest::newRow("square centred") << 1 << 1 << QRect(10, 0, 20, 20);
    // The circle starts from the centred 20 x 20 square at x 10. Pen 3 insets it by 3 / 2 = 1,
    // giving (11, 1), and sizes it to 20 - 3 + 1 = 18.
    QTest::newRow("circle, pen 3") << 3 << 5 << QRect(11, 1, 18, 18);
}

void tst_ElementPainting::shapeRectArithmetic()
{
    QFETCH(int, penWidth);
    QFETCH(int, shape);
    QFETCH(QRect, rect);
    // Calls the static helper directly, so no widget or painting is involved.
    QCOMPARE(TctShape::ShapeRect(40, 20, penWidth, Ct::TShapeType(shape)), rect);
}

// Each frame look is listed twice, with withEditor false and true, and both must give the same
// pixels.
void tst_ElementPainting::richEditFrame_data()
{
    QTest::addColumn<bool>("withEditor");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<Probes>("probes");
    // Each look twice: painted by the element itself, and over its editor.
    for (const bool withEditor : { false, true }) {
        // Goes into the row name through addRow's format, so the two copies of a look stay
        // distinct.
        const char *how = withEditor ? "editor" : "element";
        // The element is 50 x 30, white, red frame.
        QTest::addRow("%s: all sides", how)
            << withEditor << QVariantMap {}
            << Probes { { { 0, 15 }, kRed }, { { 25, 0 }, kRed }, { { 49, 15 }, kRed }, { { 25, 29 }, kRed },
                   { { 25, 15 }, kWhite }, { { 1, 15 }, kWhite }, { { 48, 15 }, kWhite } };
        QTest::addRow("%s: left and bottom only", how)
            << withEditor << QVariantMap { { "BorderTop", false }, { "BorderRight", false } }
            << Probes { { { 0, 15 }, kRed }, { { 25, 29 }, kRed }, { { 25, 0 }, kWhite },
                   { { 49, 15 }, kWhite } };
        // Thickness 3 paints the left side on x 0 and 1, the right side on x 46 and 47 and the
        // bottom edge by row 27. Rows and columns beyond those are white.
        QTest::addRow("%s: thick 3: right and bottom inset by 3", how)
            << withEditor << QVariantMap { { "BorderThick", 3 } }
            << Probes { { { 0, 15 }, kRed }, { { 1, 15 }, kRed }, { { 2, 15 }, kWhite }, { { 47, 15 }, kRed },
                   { { 46, 15 }, kRed }, { { 45, 15 }, kWhite }, { { 25, 27 }, kRed },
                   { { 25, 24 }, kWhite } };
        QTest::addRow("%s: no sides", how)
            << withEditor
            << QVariantMap { { "BorderLeft", false }, { "BorderTop", false }, { "BorderRight", false },
                   { "BorderBottom", false } }
            << Probes { { { 0, 15 }, kWhite }, { { 25, 0 }, kWhite }, { { 49, 15 }, kWhite } };
    }
}

// A 50 x 30 white element with a red border, with each row's side flags written on top.
void tst_ElementPainting::richEditFrame()
{
    QFETCH(bool, withEditor);
    QFETCH(QVariantMap, properties);
    QFETCH(Probes, probes);
    TctRichEdit edit;
    edit.resize(50, 30);
    // The editor is created before any property is written, so each write must also reach the
    // existing editor.
    if (withEditor)
        edit.EnsureEditor();
    // The element colours are written after EnsureEditor, in the same order for both rows.
    WriteInteger(&edit, "Color", int(ElementColor::clWhite));
    WriteInteger(&edit, "BorderColor", kRedValue);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QVERIFY2(WriteProperty(&edit, it.key(), it.value()), qPrintable(it.key()));
    verifyProbes(RenderOnto(&edit, kBack), probes);
}

void tst_ElementPainting::richEditTextOffset_data()
{
    QTest::addColumn<bool>("withEditor");
    QTest::newRow("painted by the element") << false;
    QTest::newRow("painted by its editor") << true;
}

// Checks that TextOffset moves the first inked column by about the offset, whether the element or
// its editor paints.
void tst_ElementPainting::richEditTextOffset()
{
    QFETCH(bool, withEditor);
    TctRichEdit edit;
    edit.resize(120, 30);
    if (withEditor)
        edit.EnsureEditor();
    WriteInteger(&edit, "Color", int(ElementColor::clWhite));
    // With no left border, the first non-white column can only be text.
    WriteBool(&edit, "BorderLeft", false);
    WriteString(&edit, "SimpleText", QStringLiteral("ЖЖЖ"));
    WriteInteger(&edit, "FontColor", 0);
    // Scans columns from left to right over rows 3 to 26, away from the top and bottom borders,
    // and returns the first x holding a non-white pixel. It returns -1 when no column has one.
    const auto firstInk = [&edit] {
        const QImage image = RenderOnto(&edit, kBack);
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 3; y < 27; ++y) {
                if (image.pixelColor(x, y) != kWhite)
                    return x;
            }
        }
        return -1;
    };
    const int near = firstInk();
    // With the default offset the text starts at x 2 or later.
    QVERIFY(near >= 2);
    QVERIFY(WriteInteger(&edit, "TextOffset", 40));
    const int far = firstInk();
    // Offset 40 must move the text to at least x 40 and at least 35 columns further right, which
    // allows for bearing and rounding.
    QVERIFY2(far >= 40 && far - near >= 35, qPrintable(QStringLiteral("%1 -> %2").arg(near).arg(far)));
}

// Before they are edited, the date and list elements paint their value
// themselves in the element's colours.
void tst_ElementPainting::dateAndListShowTheirValue()
{
    // Default-sized elements; the text is the only content written besides colours.
    TctDateEdit date;
    TctComboEdit list;
    // The items are written before Text, so the list's text is one of its items.
    WriteProperty(&list, "StrItems", QStringList { QStringLiteral("ЖЖЖ") });
    WriteString(&list, "Text", QStringLiteral("ЖЖЖ"));
    WriteString(&date, "Text", QStringLiteral("01.02.2024"));
    // Both elements get a green background and red text. The corner pixel must be green and the
    // left half must hold more than five red pixels.
    for (QWidget *element : std::initializer_list<QWidget *> { &date, &list }) {
        WriteInteger(element, "Color", 0x00FF00);
        WriteInteger(element, "FontColor", kRedValue);
        const QImage image = RenderOnto(element, kBack);
        QCOMPARE(image.pixelColor(1, 1), QColor(0, 255, 0));
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                red += image.pixelColor(x, y) == kRed;
        QVERIFY2(red > 5, element->metaObject()->className());
    }
    // Once the date text is cleared, no red may remain in the left half.
    WriteString(&date, "Text", QString());
    const QImage empty = RenderOnto(&date, kBack);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width() / 2; ++x)
            QVERIFY(empty.pixelColor(x, y) != kRed);
}

void tst_ElementPainting::image()
{
    // A 4 x 4 green picture with blue in both bottom corners. The bottom-right blue is what shows
    // as see-through once Transparent is on.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.setPixelColor(0, 3, Qt::blue); // bottom-left: the transparent colour
    picture.setPixelColor(3, 3, Qt::blue);
    TctImage element;
    element.resize(8, 8);
    QVERIFY(WriteProperty(&element, "Picture", picture));
    // Unstretched, the picture is drawn at its own size from the top-left, so (1, 1) is green and
    // (6, 6) stays kBack.
    QImage shown = RenderOnto(&element, kBack);
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(6, 6), kBack);
    WriteBool(&element, "Stretch", true);
    // Stretched 2x onto 8 x 8: (6, 2) comes from picture pixel (3, 1), green, and (7, 7) from (3,
    // 3), blue.
    shown = RenderOnto(&element, kBack);
    QCOMPARE(shown.pixelColor(6, 2), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(7, 7), QColor(Qt::blue));
    WriteBool(&element, "Transparent", true);
    // With Transparent on, the blue pixels show the backdrop while the green ones stay.
    shown = RenderOnto(&element, kBack);
    QCOMPARE(shown.pixelColor(7, 7), kBack);
    QCOMPARE(shown.pixelColor(6, 2), QColor(Qt::green));
    WriteBool(&element, "AutoSize", true);
    // AutoSize resizes the element to the picture's 4 x 4.
    QCOMPARE(element.size(), QSize(4, 4));
}

QTEST_MAIN(tst_ElementPainting)
#include "tst_elementpainting.moc"
