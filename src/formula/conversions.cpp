/*
 * Turns date and time texts into day numbers counted from 1899-12-30, with the time of day as the
 * fraction, and turns such numbers back into fixed texts. Parsing first normalises blanks. It then
 * reads each field leniently through readValidInt and readLenientInt, carries out-of-range months
 * into the year and builds the result with DayNumber. SplitStamp turns a number back into its
 * parts for the formatters, and DaysInMonthOf goes through SplitDayNumber. Both directions rest on
 * a day-count conversion over the proleptic Gregorian calendar, shifted by UnixEpochDay.
 */
#include "formula/conversions.h"

#include "formula/textutil.h"

#include <cmath>
#include <limits>

using FormulaText::IsAsciiDigit;
using FormulaText::TrimBlanks;

namespace FormulaDates {

bool IsLeapYear(int year)
{
    // Gregorian rule: 1900 is not a leap year, but 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int lengths[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // An invalid month gets length 0 rather than an error.
    if (month < 1 || month > 12)
        return 0;
    return (month == 2 && IsLeapYear(year)) ? 29 : lengths[month - 1];
}

// Days between 1899-12-30 and 1970-01-01.
static constexpr qint64 UnixEpochDay = 25569;

// Civil date <-> day count of the proleptic Gregorian calendar, day 0 = 1970-01-01.
static qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // Counting years from March puts the leap day last in the year, so January and February belong
    // to the year before and February needs no special case.
    y -= m <= 2;
    // Floor division into 400-year eras of 146097 days each, correct for negative years too.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the year counted from March 1: March 1 gives 0 and January 1 gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 shifts the count so that 1970-01-01 is day 0.
    return era * 146097 + qint64(doe) - 719468;
}

static void civilFromDays(qint64 z, qint64 *y, unsigned *m, unsigned *d)
{
    // Inverse of daysFromCivil: the same era, year-of-era and March-based day-of-year steps run
    // backwards.
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = qint64(yoe) + era * 400 + (*m <= 2);
}

qint64 DayNumber(int year, int month, int day)
{
    // For example, 1970-01-01 gives 0 + 25569 = 25569, and 1899-12-30 gives -25569 + 25569 = 0.
    return daysFromCivil(year, unsigned(month), unsigned(day)) + UnixEpochDay;
}

bool SplitDayNumber(qint64 dayNumber, int *year, int *month, int *day)
{
    // The range check comes first, so the narrowing of the year to int below cannot lose it.
    if (dayNumber < MinDayNumber || dayNumber > MaxDayNumber)
        return false;
    qint64 y;
    unsigned m, d;
    civilFromDays(dayNumber - UnixEpochDay, &y, &m, &d);
    *year = int(y);
    *month = int(m);
    *day = int(d);
    return true;
}

} // namespace FormulaDates

namespace {

constexpr qint64 MSecsPerDay = 86400000;

// Optional sign and digits only, within the 32-bit range.
bool readValidInt(const QString &text, qint64 *value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // An empty text or a lone sign is not a number.
    if (i >= text.size())
        return false;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        if (!IsAsciiDigit(text.at(i)))
            return false;
        v = v * 10 + (text.at(i).unicode() - '0');
        // The bound inside the loop allows one more than int's maximum so "-2147483648" gets
        // through; the check after the sign then turns "+2147483648" away.
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    v = negative ? -v : v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    *value = v;
    return true;
}

// A field that is not a valid integer counts by its leading digits.
qint64 readLenientInt(const QString &text)
{
    qint64 v = 0;
    if (readValidInt(text, &v))
        return v;
    // Only digits from the first character count: "12ab" gives 12, "ab" and "-5x" give 0, and a
    // long run of digits is held at int's maximum.
    v = 0;
    for (qsizetype i = 0; i < text.size() && IsAsciiDigit(text.at(i)); ++i) {
        v = v * 10 + (text.at(i).unicode() - '0');
        if (v > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return v;
}

QString unquoteTrimmed(const QString &text)
{
    // After trimming, one double quote is taken off each end if present.
    QString s = TrimBlanks(text);
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    return s;
}

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

StampParts SplitStamp(double stamp)
{
    // This bound keeps the day count far inside qint64 before the real date check below.
    if (!std::isfinite(stamp) || std::fabs(stamp) > 1e9)
        throw EConvertError("date out of range");
    double days = std::trunc(stamp);
    // The time comes from the magnitude of the fraction, so -1.25 gives day -1 at 06:00.
    qint64 ms = std::llround(std::fabs(stamp - days) * double(MSecsPerDay));
    // Rounding can reach a full day: 0.9999999999 rounds to 86400000 ms, which carries one day
    // away from zero and leaves 00:00:00.000.
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        days += stamp < 0 ? -1 : 1;
    }
    StampParts p {};
    p.dayNumber = qint64(days);
    if (!FormulaDates::SplitDayNumber(p.dayNumber, &p.year, &p.month, &p.day))
        throw EConvertError("date out of range");
    // Day 0, 1899-12-30, was a Saturday.
    p.weekday = int(((p.dayNumber - 2) % 7 + 7) % 7) + 1;
    p.hour = int(ms / 3600000);
    p.minute = int(ms / 60000 % 60);
    p.second = int(ms / 1000 % 60);
    p.msec = int(ms % 1000);
    return p;
}

double ParseDateText(const QString &text)
{
    QString s = unquoteTrimmed(text);
    // Blanks next to a slash are removed first, so "2024 / 1 / 5" has no blank left for the cut
    // below.
    s.replace(QLatin1String(" /"), QLatin1String("/"));
    s.replace(QLatin1String("/ "), QLatin1String("/"));
    s = TrimBlanks(s);
    // A text that does not start with a digit gives day 0, 1899-12-30.
    if (s.isEmpty() || !IsAsciiDigit(s.at(0)))
        return 0;
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    // Anything after the first blank, such as a time, is dropped.
    if (blank > 0)
        s.truncate(blank);

    qint64 year = 1, month = 1, day = 1;
    const qsizetype slash = s.indexOf(QLatin1Char('/'));
    // With one slash the fields are year and day and the month stays 1, so "2024/5" is January 5;
    // with no slash only the year is read.
    if (slash > 0) {
        year = readLenientInt(s.left(slash));
        const QString rest = s.mid(slash + 1);
        const qsizetype slash2 = rest.indexOf(QLatin1Char('/'));
        if (slash2 > 0) {
            qint64 m = 0;
            // An invalid month field leaves month 1, while year and day fall back to their leading
            // digits.
            if (readValidInt(rest.left(slash2), &m))
                month = m;
            day = readLenientInt(rest.mid(slash2 + 1));
        } else {
            day = readLenientInt(rest);
        }
    } else {
        qint64 y = 0;
        if (readValidInt(s, &y))
            year = y;
    }

    // Months outside 1..12 carry into the year (month 0 is December of the
    // year before, month 13 January of the next).
    if (month >= 1) {
        // Multiples of 12 are handled apart because month % 12 would be 0: month 12 stays in its
        // year, and month 24 is December of the next year.
        if (month % 12 == 0) {
            year += month / 13;
            month = 12;
        } else {
            // Month 13 gives year + 1 and month 1.
            year += month / 12;
            month = month % 12;
        }
    } else {
        // Month -1 gives a = 1, so the year before and month 11; month -12 gives December two
        // years before.
        const qint64 a = -month;
        year -= 1 + a / 12;
        month = 12 - a % 12;
    }
    // Any year below 1 falls back to 0001-01-01.
    if (year < 1)
        year = month = day = 1;
    if (year > 9999)
        throw EConvertError("year out of range");

    // The day is added to the first of the month, so it may roll over: January 32 is February 1,
    // and day 0 is the last day of the month before.
    double result = double(FormulaDates::DayNumber(int(year), int(month), 1)) + double(day) - 1;
    // A day 0 in January of year 1 would land before 0001-01-01 and is clamped.
    if (result < FormulaDates::MinDayNumber)
        result = FormulaDates::MinDayNumber;
    return result;
}

double ParseTimeText(const QString &text)
{
    QString s = TrimBlanks(unquoteTrimmed(text));
    // Blanks around separators are removed and double blanks halved before the date part is looked
    // for.
    static const char *const pairs[][2] = { { "  ", " " }, { " /", "/" }, { "/ ", "/" }, { " :", ":" },
        { ": ", ":" }, { " .", "." }, { ". ", "." } };
    for (const auto &pair : pairs)
        s.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    // Only what follows the first blank, the time, is kept.
    if (blank > 0)
        s = TrimBlanks(s.mid(blank + 1));
    // A time may start with a minus sign so that negative hours can be written.
    if (s.isEmpty() || (s.at(0) != QLatin1Char('-') && !IsAsciiDigit(s.at(0))))
        return 0;

    qint64 hours = 0, minutes = 0, seconds = 0, msecs = 0, v = 0;
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    // With no colon the whole text is hours, so "6" gives 0.25.
    if (colon <= 0) {
        if (readValidInt(s, &v))
            hours = v;
    } else {
        hours = readLenientInt(s.left(colon));
        const QString rest = s.mid(colon + 1);
        const qsizetype colon2 = rest.indexOf(QLatin1Char(':'));
        if (colon2 <= 0) {
            if (readValidInt(rest, &v))
                minutes = v;
        } else {
            minutes = readLenientInt(rest.left(colon2));
            const QString tail = rest.mid(colon2 + 1);
            const qsizetype dot = tail.indexOf(QLatin1Char('.'));
            if (dot >= 0) {
                seconds = readLenientInt(tail.left(dot));
                // The digits after the dot are read as a whole count of milliseconds, so ".120"
                // gives 120.
                if (readValidInt(tail.mid(dot + 1), &v))
                    msecs = v;
            } else if (readValidInt(tail, &v)) {
                seconds = v;
            }
        }
    }

    // Carrying each unit into the next and taking the remainders gives the
    // plain sum of the units; negative units simply count backwards (hour -1
    // is 23:00 of the day before).
    const qint64 total = ((hours * 60 + minutes) * 60 + seconds) * 1000 + msecs;
    // Hour -1 gives total -3600000, days 0 and rest -3600000; the correction makes that day -1
    // with 82800000 ms, that is -1 + 23/24.
    qint64 days = total / MSecsPerDay;
    qint64 rest = total % MSecsPerDay;
    if (rest < 0) {
        rest += MSecsPerDay;
        --days;
    }
    return double(days) + double(rest) / double(MSecsPerDay);
}

double ParseStampText(const QString &text)
{
    const QString s = TrimBlanks(text);
    // Without a slash the text holds one part only, and a colon marks that part as a time.
    if (!s.contains(QLatin1Char('/')))
        return s.contains(QLatin1Char(':')) ? ParseTimeText(s) : ParseDateText(s);
    const double d = ParseDateText(s);
    if (!s.contains(QLatin1Char(':')))
        return d;
    const double t = ParseTimeText(s);
    // On or after day 0 the time simply adds to the date.
    if (d >= 0)
        return d + t;
    // Before day 0 the fraction is the time counting back from the day, as SplitStamp reads it: d
    // = -1 and t = 0.25 give -1.25, day -1 at 06:00.
    if (t >= 0)
        return d + std::trunc(t) - (t - std::trunc(t));
    // Both negative: the moment t before day d, written with the time of day
    // counting back from its day number as every date before 1899-12-30 is.
    const double moment = d + t;
    const double day = std::floor(moment);
    // d = -1 and t = -0.25 give moment -1.25, day -2 and result -2.75, which is day -2 at 18:00.
    return day - (moment - day);
}

QString FormatStampDate(double stamp)
{
    const StampParts p = SplitStamp(stamp);
    // The year is padded to four digits, giving texts such as 0001/01/01.
    return QString::number(p.year).rightJustified(4, QLatin1Char('0')) + QLatin1Char('/') + twoDigits(p.month)
        + QLatin1Char('/') + twoDigits(p.day);
}

QString FormatStampTime(double stamp)
{
    const StampParts p = SplitStamp(stamp);
    return twoDigits(p.hour) + QLatin1Char(':') + twoDigits(p.minute) + QLatin1Char(':') + twoDigits(p.second)
        + QLatin1Char('.') + QString::number(p.msec).rightJustified(3, QLatin1Char('0'));
}

QString FormatStamp(double stamp)
{
    return FormatStampDate(stamp) + QLatin1Char(' ') + FormatStampTime(stamp);
}

int DaysInMonthOf(int dayNumber)
{
    // Only the very first day gives 0; any other valid day gives the length of its month.
    if (dayNumber == FormulaDates::MinDayNumber)
        return 0;
    int year, month, day;
    // An out-of-range day number throws, as it does in SplitStamp.
    if (!FormulaDates::SplitDayNumber(dayNumber, &year, &month, &day))
        throw EConvertError("date out of range");
    return FormulaDates::DaysInMonth(year, month);
}
