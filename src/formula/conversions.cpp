#include "formula/conversions.h"

double ParseDateText(const QString &) { return 0; }
double ParseTimeText(const QString &) { return 0; }
double ParseStampText(const QString &) { return 0; }
QString FormatStampDate(double) { return {}; }
QString FormatStampTime(double) { return {}; }
QString FormatStamp(double) { return {}; }
int DaysInMonthOf(int) { return 0; }
QString IntToBase(int, int) { return {}; }
int BaseToInt(const QString &, int) { return -1; }
QString PadLeft(int, QChar, const QString &text) { return text; }

namespace FormulaDates {
bool IsLeapYear(int) { return false; }
int DaysInMonth(int, int) { return 31; }
qint64 DayNumber(int, int, int) { return 0; }
bool SplitDayNumber(qint64, int *, int *, int *) { return false; }
}
