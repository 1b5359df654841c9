/*
 * Tests the date, time, number-base and padding conversions of formula/conversions.h with QtTest
 * data-driven slots: each *_data slot adds named rows, and the slot of the same name fetches them
 * and checks one call. Day numbers count from day 0 at 1899/12/30, as Epoch and dayOf reproduce
 * with QDate, and a time of day is a fraction of one day, as hms builds it. Parsing is lenient:
 * fields out of range carry over like a calendar, and unreadable text gives 0. Years past 9999
 * when parsing, and stamps outside years 1 to 9999 when formatting, throw EConvertError.
 */
#include "formula/conversions.h"

#include <QDate>
#include <QtTest>

namespace {

// Day 0 of the stamp numbering; calendarAgainstQDate shows ParseDateText returns Epoch.daysTo of
// the parsed date.
const QDate Epoch(1899, 12, 30);

// Expected day number for a date, negative before Epoch: dayOf(1899, 12, 29) is -1.
double dayOf(int y, int m, int d)
{
    return double(Epoch.daysTo(QDate(y, m, d)));
}

// Zero-padded yyyy/mm/dd, e.g. year 1 gives "0001/01/01", the same layout FormatStampDate is
// expected to produce.
QString dateText(const QDate &d)
{
    return QStringLiteral("%1/%2/%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

// Time of day as a fraction of the 86 400 000 ms in a day: hms(6, 0) is 21 600 000 / 86 400 000 =
// 0.25.
double hms(int h, int m, int s = 0, int ms = 0)
{
    return (((h * 60.0 + m) * 60.0 + s) * 1000.0 + ms) / 86400000.0;
}

} // namespace

// Each private slot is one test; a slot named *_data feeds rows to the slot without the suffix.
class TstConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseDate_data();
    void parseDate();
    void parseDateOutOfRange_data();
    void parseDateOutOfRange();
    void calendarAgainstQDate();
    void parseTime_data();
    void parseTime();
    void parseStamp_data();
    void parseStamp();
    void formatStamp_data();
    void formatStamp();
    void formatOutOfRange();
    void intToBase_data();
    void intToBase();
    void baseToInt_data();
    void baseToInt();
    void padLeft_data();
    void padLeft();
};

// Unreadable text gives 0.0, which is also the day number of Epoch itself.
void TstConversions::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "2024/05/10" << dayOf(2024, 5, 10);
    // February 2024 has 29 days, so day 30 is one day later, 1 March.
    QTest::newRow("day past month end runs on") << "2024/02/30" << dayOf(2024, 3, 1);
    QTest::newRow("month 13 is January next year") << "2024/13/01" << dayOf(2025, 1, 1);
    QTest::newRow("month 0 is December before") << "2024/0/15" << dayOf(2023, 12, 15);
    // Month 0 is December 2023, so -1 is November, -2 October and -3 September 2023.
    QTest::newRow("negative month") << "2024/-3/01" << dayOf(2023, 9, 1);
    // Twelve months past month 12, so December of the year after next, 2025.
    QTest::newRow("month 24") << "2024/24/01" << dayOf(2025, 12, 1);
    QTest::newRow("year 0 is 1 January of year 1") << "0/1/1" << dayOf(1, 1, 1);
    QTest::newRow("not a date") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading minus is not a digit") << "-5" << 0.0;
    QTest::newRow("time ignored") << "2024/05/10 12:00" << dayOf(2024, 5, 10);
    // With two fields the second is read as the day and the month stays 1.
    QTest::newRow("two fields: rest is the day") << "2024/05" << dayOf(2024, 1, 5);
    QTest::newRow("year only") << "2024" << dayOf(2024, 1, 1);
    QTest::newRow("quotes and blanks around slashes") << "\" 2024 / 05 / 10 \"" << dayOf(2024, 5, 10);
    QTest::newRow("bad month keeps 1") << "2024/x/10" << dayOf(2024, 1, 10);
    QTest::newRow("day by its leading digits") << "2024/05/10abc" << dayOf(2024, 5, 10);
    // Day 0 is the day before the 1st; 2024 is a leap year, so that is 29 February.
    QTest::newRow("day 0 runs back") << "2024/03/0" << dayOf(2024, 2, 29);
    QTest::newRow("negative day runs back") << "2024/03/-1" << dayOf(2024, 2, 28);
    // Day 0 of January in year 1 would fall in year 0, so the result is raised to 1 January of
    // year 1.
    QTest::newRow("before year 1 raised to it") << "0001/01/00" << dayOf(1, 1, 1);
    QTest::newRow("last day") << "9999/12/31" << dayOf(9999, 12, 31);
    // Unlike month carry (see parseDateOutOfRange_data), a day past 9999/12/31 does not throw and
    // yields one more than the last day.
    QTest::newRow("days run past year 9999") << "9999/12/32" << dayOf(9999, 12, 31) + 1;
}

// An exact QCOMPARE on doubles works because date-only results are whole day numbers.
void TstConversions::parseDate()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseDateText(text), expected);
}

void TstConversions::parseDateOutOfRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("year 10000") << "10000/01/01";
    QTest::newRow("month carries past 9999") << "9999/13/01";
    // Eleven digits exceed the range of a 32-bit int; the row expects EConvertError rather than a
    // wrapped year.
    QTest::newRow("huge year") << "99999999999/1/1";
}

void TstConversions::parseDateOutOfRange()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseDateText(text));
}

// Every 29th day of the years 1 to 9999 (29 is prime to the week and to
// every month length, so all weekdays and days of month come round) against
// Qt's own calendar.
void TstConversions::calendarAgainstQDate()
{
    const QDate last(9999, 12, 31);
    for (QDate d(1, 1, 1); d <= last; d = d.addDays(29)) {
        // Day number this date must parse to, negative for the many dates before Epoch.
        const double n = double(Epoch.daysTo(d));
        const QString text = dateText(d);
        if (ParseDateText(text) != n)
            QFAIL(qPrintable(QStringLiteral("ParseDateText ") + text));
        // Before day 0 the time of day counts back from the day number.
        if (FormatStampDate(n >= 0 ? n + 0.75 : n - 0.75) != text)
            QFAIL(qPrintable(QStringLiteral("FormatStampDate ") + text));
        // The first day of year 1 is expected to report 0; every other date must match
        // QDate::daysInMonth.
        const int expectedLength = d == QDate(1, 1, 1) ? 0 : d.daysInMonth();
        if (DaysInMonthOf(int(n)) != expectedLength)
            QFAIL(qPrintable(QStringLiteral("DaysInMonthOf ") + text));
        // weekday is compared with QDate::dayOfWeek, so it follows that numbering, Monday 1 to
        // Sunday 7.
        const StampParts parts = SplitStamp(n);
        if (parts.weekday != d.dayOfWeek() || parts.year != d.year() || parts.month != d.month()
            || parts.day != d.day())
            QFAIL(qPrintable(QStringLiteral("SplitStamp ") + text));
    }
    // Month ends, leap days and the turn of centuries, one by one.
    for (QDate d(1899, 12, 1); d <= QDate(1900, 3, 31); d = d.addDays(1))
        QCOMPARE(ParseDateText(dateText(d)), double(Epoch.daysTo(d)));
    // 2000 is divisible by 400 and so a leap year, while 1900, stepped through by the loop above,
    // is not; 29 February must appear only here.
    for (QDate d(2000, 2, 1); d <= QDate(2000, 3, 1); d = d.addDays(1))
        QCOMPARE(FormatStampDate(double(Epoch.daysTo(d))), dateText(d));
}

void TstConversions::parseTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("hours and minutes") << "10:30" << hms(10, 30);
    // Digits after the point count as whole milliseconds: ".4" is 4 ms, not 400.
    QTest::newRow("all fields") << "1:2:3.4" << hms(1, 2, 3, 4);
    QTest::newRow("blanks around colon") << "12 : 30" << hms(12, 30);
    // 25 hours 70 minutes is 26:10, one whole day plus 2:10.
    QTest::newRow("carries into days") << "25:70" << 1 + hms(2, 10);
    // 1500 ms carries into 1 s 500 ms.
    QTest::newRow("milliseconds carry") << "0:0:0.1500" << hms(0, 0, 1, 500);
    QTest::newRow("date before is ignored") << "2024/05/10 06:00" << hms(6, 0);
    QTest::newRow("hours alone") << "7" << hms(7, 0);
    QTest::newRow("quoted") << "\"08:00\"" << hms(8, 0);
    // A bad minute field reads as 0, while a bad month in a date keeps 1.
    QTest::newRow("bad minutes are 0") << "10:x" << hms(10, 0);
    QTest::newRow("minutes by leading digits") << "10:5x:07" << hms(10, 5, 7);
    QTest::newRow("not a time") << "abc" << 0.0;
    QTest::newRow("negative hour counts back") << "-1:00" << -hms(1, 0);
    // One hour less 30 minutes leaves 0:30.
    QTest::newRow("negative minutes") << "1:-30" << hms(0, 30);
}

// Fractions of a day are not exact in binary, so results are compared within 1e-12 and, on
// failure, printed with 17 significant digits.
void TstConversions::parseTime()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QVERIFY2(qAbs(ParseTimeText(text) - expected) < 1e-12,
        qPrintable(QString::number(ParseTimeText(text), 'g', 17)));
}

void TstConversions::parseStamp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("date and time") << "2024/01/01 06:00" << dayOf(2024, 1, 1) + 0.25;
    // A time alone lands on day 0.
    QTest::newRow("time only") << "06:00" << 0.25;
    QTest::newRow("year only") << "2024" << dayOf(2024, 1, 1);
    QTest::newRow("date only") << "2024/01/01" << dayOf(2024, 1, 1);
    // Day -1 plus 6:00 gives -1.25: before day 0 the fraction is subtracted, not added.
    QTest::newRow("time counts back before 1899-12-30") << "1899/12/29 06:00" << -1.25;
    // -2.75 formats, by the rule in formatStamp_data, as 18:00 on 1899/12/28: the negative time
    // moves back across the day boundary.
    QTest::newRow("negative time before 1899-12-30") << "1899/12/29 -06:00" << -2.75;
}

void TstConversions::parseStamp()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseStampText(text), expected);
}

void TstConversions::formatStamp_data()
{
    QTest::addColumn<double>("stamp");
    QTest::addColumn<QString>("expected");

    QTest::newRow("noon of day 0") << 0.5 << "1899/12/30 12:00:00.000";
    // hms(6, 5, 9, 120) spells out each field, including the three-digit milliseconds.
    QTest::newRow("all time fields") << dayOf(2024, 1, 5) + hms(6, 5, 9, 120) << "2024/01/05 06:05:09.120";
    QTest::newRow("before day 0 the time counts back") << -1.25 << "1899/12/29 06:00:00.000";
    // 0.9999999999 of a day is 86 399 999.99136 ms, which rounds to 86 400 000, so the stamp shows
    // midnight of the next day.
    QTest::newRow("rounds into the next day")
        << dayOf(2024, 1, 1) + 0.9999999999 << "2024/01/02 00:00:00.000";
    QTest::newRow("first day") << dayOf(1, 1, 1) << "0001/01/01 00:00:00.000";
}

// FormatStamp must equal the date and time parts joined by one blank, so both parts must round
// alike, as in the row that rounds into the next day.
void TstConversions::formatStamp()
{
    QFETCH(double, stamp);
    QFETCH(QString, expected);
    QCOMPARE(FormatStamp(stamp), expected);
    QCOMPARE(FormatStampDate(stamp) + QLatin1Char(' ') + FormatStampTime(stamp), expected);
}

void TstConversions::formatOutOfRange()
{
    // Parsing 9999/12/32 gave this same day number (parseDate_data), but formatting it throws.
    QVERIFY_THROWS_EXCEPTION(EConvertError, FormatStamp(dayOf(9999, 12, 31) + 1));
    QVERIFY_THROWS_EXCEPTION(EConvertError, FormatStampDate(dayOf(1, 1, 1) - 1));
    QVERIFY_THROWS_EXCEPTION(EConvertError, FormatStampTime(qQNaN()));
    // The day before year 1 is also out of range for DaysInMonthOf.
    QVERIFY_THROWS_EXCEPTION(EConvertError, DaysInMonthOf(int(dayOf(1, 1, 1)) - 1));
}

void TstConversions::intToBase_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("expected");

    // Digits above 9 are upper-case letters.
    QTest::newRow("hex") << 255 << 16 << "FF";
    QTest::newRow("zero") << 0 << 2 << "0";
    QTest::newRow("decimal") << 1234 << 10 << "1234";
    QTest::newRow("binary") << 5 << 2 << "101";
    // Negative numbers are written as their 32-bit two's-complement pattern, so -1 in base 16 is
    // eight F digits.
    QTest::newRow("negative as two's complement") << -1 << 16 << "FFFFFFFF";
    QTest::newRow("negative binary has 32 digits") << -1 << 2 << QString(32, QLatin1Char('1'));
    // The smallest int has no positive counterpart in int; it is expected as its bit pattern
    // 80000000.
    QTest::newRow("smallest integer") << std::numeric_limits<int>::min() << 16 << "80000000";
    // Bases 1 and 17 give an empty string; the rows use only bases 2 to 16 as valid.
    QTest::newRow("base 1 refused") << 5 << 1 << "";
    QTest::newRow("base 17 refused") << 5 << 17 << "";
}

void TstConversions::intToBase()
{
    QFETCH(int, n);
    QFETCH(int, base);
    QFETCH(QString, expected);
    QCOMPARE(IntToBase(n, base), expected);
}

void TstConversions::baseToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("expected");

    QTest::newRow("lower-case hex") << "ff" << 16 << 255;
    // A digit at or above the base is still taken at face value: "12" in base 2 is 1 * 2 + 2 = 4.
    QTest::newRow("digit beyond base accepted") << "12" << 2 << 4;
    QTest::newRow("zero") << "0" << 10 << 0;
    // Empty text is 0, while a bad digit or a blank gives -1.
    QTest::newRow("empty") << "" << 10 << 0;
    QTest::newRow("leading zeros") << "00017" << 8 << 15;
    QTest::newRow("bad digit") << "1G" << 16 << -1;
    QTest::newRow("blank is a bad digit") << " 1" << 10 << -1;
    QTest::newRow("base refused") << "12" << 1 << -1;
    // Digits fold into 32 bits, so FFFFFFFF comes back as -1, the same value a bad digit returns.
    QTest::newRow("wraps to 32 bits") << "FFFFFFFF" << 16 << -1;
    // 0x100000000 loses its only set bit past bit 31 and becomes 0.
    QTest::newRow("wraps past 32 bits") << "100000000" << 16 << 0;
    QTest::newRow("power too large") << QString(64, QLatin1Char('1')) << 2 << -1;
    // The text is built by IntToBase when the row is added, so this row checks that the two
    // functions invert each other in base 7.
    QTest::newRow("round trip") << IntToBase(987654321, 7) << 7 << 987654321;
}

void TstConversions::baseToInt()
{
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(int, expected);
    QCOMPARE(BaseToInt(text, base), expected);
}

// PadLeft pads on the left up to n characters, and the result never exceeds 255 characters.
void TstConversions::padLeft_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("padded") << 5 << "7"
                            << "00007";
    QTest::newRow("longer unchanged") << 2 << "123"
                                      << "123";
    QTest::newRow("negative length") << -3 << "ab"
                                     << "ab";
    // A width of 300 is cut to 255: 254 fill characters plus the one character of text.
    QTest::newRow("at most 255") << 300 << "a" << QString(254, QLatin1Char('0')) + QLatin1Char('a');
    // Text longer than 255 is cut to 255 even when no padding is needed.
    QTest::newRow("long text cut to 255")
        << 3 << QString(300, QLatin1Char('b')) << QString(255, QLatin1Char('b'));
}

void TstConversions::padLeft()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Every row pads with '0'.
    QCOMPARE(PadLeft(n, QLatin1Char('0'), text), expected);
}

// Builds a main that creates a QCoreApplication and runs the slots; no GUI is needed.
QTEST_GUILESS_MAIN(TstConversions)
#include "tst_conversions.moc"
