#pragma once

#include <QString>

#include <stdexcept>

// Conversions of the formula language's date-time numbers (days counted from
// 1899-12-30, time of day as the fraction), integers in other bases and padded
// texts. All pure functions; invalid fields fall back to defaults, only a date
// outside the years 1 to 9999 throws EConvertError, which the evaluator turns
// into its generic formula error.

class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const char *what)
        : std::runtime_error(what)
    {
    }
};

namespace FormulaDates {
// Day number of 0001-01-01 and of 9999-12-31.
constexpr int MinDayNumber = -693593;
constexpr int MaxDayNumber = 2958465;
}

// "YYYY/MM/DD" (a time after a blank is ignored) to a day number.
double ParseDateText(const QString &text);
// "HH:MM:SS.mmm" (a date before a blank is ignored) to a fraction of a day.
double ParseTimeText(const QString &text);
// A date, a time, or both, to a date-time number.
double ParseStampText(const QString &text);

// Fixed forms: 2024/01/05, 06:05:09.120 and "2024/01/05 06:05:09.120".
QString FormatStampDate(double stamp);
QString FormatStampTime(double stamp);
QString FormatStamp(double stamp);

// The parts of a date-time number: the date of its integer part, the time of
// the magnitude of its fraction rounded to the millisecond (before 1899-12-30
// the time of day counts back from the day number). Throws EConvertError
// outside the years 1 to 9999.
struct StampParts
{
    qint64 dayNumber;
    int year, month, day, hour, minute, second, msec;
    int weekday; // 1 Monday .. 7 Sunday
};
StampParts SplitStamp(double stamp);

// Length (28 to 31) of the month holding the day number; 0 for 0001-01-01.
int DaysInMonthOf(int dayNumber);

// Digits of n in base 2 to 16 (a negative n gives the digits of its 32-bit
// two's complement); empty for any other base.
QString IntToBase(int n, int base);
// Text of digits 0-9, A-F (any case) in base 2 to 16; -1 for a bad digit or base.
int BaseToInt(const QString &text, int base);
// text with pad put in front up to length n; never longer than 255 characters.
QString PadLeft(int n, QChar pad, const QString &text);

// Calendar helpers the conversions are built on (proleptic Gregorian).
namespace FormulaDates {
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Day number of year/month/day; the date must be valid.
qint64 DayNumber(int year, int month, int day);
// Splits a day number into its date; false when it lies outside years 1 to 9999.
bool SplitDayNumber(qint64 dayNumber, int *year, int *month, int *day);
}
