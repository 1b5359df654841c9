/*
 * Qt Test cases for storing a window's placement as text and for deciding where the window opens.
 * FormatWindowPlacement writes ten semicolon-separated integers: flags, showCmd, the minimized and
 * maximized positions, then left, top, right and bottom. ParseWindowPlacement reads them back and
 * takes any missing or unreadable edges from the current placement. ResolveWindowPlacement
 * combines the stored text, the current placement, the screen size and the designed-maximized flag
 * into a TPlacementDecision: centred, top-left, size and maximized.
 */
#include "app/windowplacement.h"

#include <QtTest>

// Registers TWindowPlacement with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(TWindowPlacement)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatParseRoundTrip();
    void parse_data();
    void parse();
    void resolve_data();
    void resolve();
};

void TestWindowPlacement::formatParseRoundTrip()
{
    TWindowPlacement p;
    p.flags = 2;
    p.showCmd = 3;
    p.minPosition = QPoint(-32000, -32000);
    p.maxPosition = QPoint(-1, -1);
    p.left = 100;
    p.top = 50;
    p.right = 900;
    p.bottom = 650;
    const QString text = FormatWindowPlacement(p);
    // Field order: flags, showCmd, minimized x and y, maximized x and y, then left, top, right and
    // bottom.
    QCOMPARE(text, QStringLiteral("2;3;-32000;-32000;-1;-1;100;50;900;650"));
    QCOMPARE(ParseWindowPlacement(text, TWindowPlacement()), p);
    // A default-constructed placement formats to the same text as NoWindowPlacement, the marker
    // for nothing stored.
    QCOMPARE(FormatWindowPlacement(TWindowPlacement()), NoWindowPlacement.toString());
}

void TestWindowPlacement::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The current placement's edges are 10;20;810;620.
    QTest::newRow("complete") << "0;1;-1;-1;-1;-1;5;6;705;506"
                              << "0;1;-1;-1;-1;-1;5;6;705;506";
    // Only six fields are given, so the last four come from the current placement: 10;20;810;620.
    QTest::newRow("edges missing keep current") << "0;3;-1;-1;-1;-1"
                                                << "0;3;-1;-1;-1;-1;10;20;810;620";
    // Unreadable fields fall back field by field: flags to 0, showCmd to 1, positions to 0 and
    // edges to the current ones, while readable ones such as 1;2;3 are kept.
    QTest::newRow("non-numeric fields") << "x;y;z;1;2;3;a;b;c;d"
                                        << "0;1;0;1;2;3;10;20;810;620";
    QTest::newRow("blank text") << ""
                                << "0;1;0;0;0;0;10;20;810;620";
    // Spaces around a number are trimmed, so " 7 " reads as 7.
    QTest::newRow("spaces around numbers") << " 0; 1;0;0;0;0; 7 ;8;9;10"
                                           << "0;1;0;0;0;0;7;8;9;10";
    // Fields after the tenth are dropped.
    QTest::newRow("extra fields ignored") << "0;1;0;0;0;0;1;2;3;4;5;6"
                                          << "0;1;0;0;0;0;1;2;3;4";
}

void TestWindowPlacement::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TWindowPlacement current;
    current.left = 10;
    current.top = 20;
    current.right = 810;
    current.bottom = 620;
    QCOMPARE(FormatWindowPlacement(ParseWindowPlacement(text, current)), expected);
}

void TestWindowPlacement::resolve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("designedMaximized");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("maximized");
    // Screen 1920 x 1080; the window is 800 x 600 now.
    QTest::newRow("nothing stored centres and maximizes")
        << NoWindowPlacement.toString() << true << true << QRect(560, 240, 800, 600) << true;
    // An empty string counts as nothing stored; maximized then follows designedMaximized, which is
    // false here.
    QTest::newRow("empty text is nothing stored")
        << QString() << false << true << QRect(560, 240, 800, 600) << false;
    // The size comes from the edges: 1100 - 100 = 1000 wide and 750 - 50 = 700 high. With showCmd
    // 1 the window opens normal even though designedMaximized is true.
    QTest::newRow("normal placement kept")
        << "0;1;-1;-1;-1;-1;100;50;1100;750" << true << false << QRect(100, 50, 1000, 700) << false;
    // showCmd 3 maximizes even when designedMaximized is false.
    QTest::newRow("maximized") << "0;3;-1;-1;-1;-1;100;50;1100;750" << false << false
                               << QRect(100, 50, 1000, 700) << true;
    QTest::newRow("minimized opens normal")
        << "0;2;-1;-1;-1;-1;100;50;1100;750" << true << false << QRect(100, 50, 1000, 700) << false;
    // A left edge off the screen moves the window against the right edge: 1920 - 800 - 1 = 1119.
    QTest::newRow("negative left goes to the right edge")
        << "0;1;-1;-1;-1;-1;-20;50;780;650" << false << false << QRect(1119, 50, 800, 600) << false;
    QTest::newRow("beyond the right edge")
        << "0;1;-1;-1;-1;-1;1500;50;2300;650" << false << false << QRect(1119, 50, 800, 600) << false;
    // A window below the screen is pulled up the same way: 1080 - 600 - 1 = 479.
    QTest::newRow("beyond the bottom edge")
        << "0;1;-1;-1;-1;-1;100;900;900;1500" << false << false << QRect(100, 479, 800, 600) << false;
    // When the window is larger than the screen, its stored size is kept and it is placed at 5,5.
    QTest::newRow("wider than the screen falls back to 5")
        << "0;1;-1;-1;-1;-1;0;0;2500;1200" << false << false << QRect(5, 5, 2500, 1200) << false;
    // right - left here overflows an int, so the current 800 x 600 size is used, and the negative
    // edges are pushed to 1119 and 479.
    QTest::newRow("edges further apart than an int keep the current size")
        << "0;1;-1;-1;-1;-1;-2147483648;-2147483648;2147483647;2147483647" << false << false
        << QRect(1119, 479, 800, 600) << false;
    // Text that does not parse is not nothing stored, so nothing is centred and the current
    // rectangle 10,20 at 800 x 600 is kept.
    QTest::newRow("garbage keeps the current rectangle")
        << "a;b;c" << false << false << QRect(10, 20, 800, 600) << false;
}

void TestWindowPlacement::resolve()
{
    QFETCH(QString, text);
    QFETCH(bool, designedMaximized);
    QFETCH(bool, centred);
    QFETCH(QRect, rect);
    QFETCH(bool, maximized);
    TWindowPlacement current;
    current.left = 10;
    current.top = 20;
    current.right = 810;
    current.bottom = 620;
    // The current placement gives an 800 x 600 window at 10,20, and the screen is fixed at 1920 x
    // 1080 for every row.
    const TPlacementDecision d = ResolveWindowPlacement(text, current, QSize(1920, 1080), designedMaximized);
    QCOMPARE(d.centred, centred);
    QCOMPARE(QRect(d.topLeft, d.size), rect);
    QCOMPARE(d.maximized, maximized);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
