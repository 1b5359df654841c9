#pragma once

#include <QString>
#include <QStringView>

// Number forms of the template files. Writing is locale-independent; reading
// accepts what other writers of these files produce.
namespace ValueForms {

// Shortest decimal form with at most 15 significant digits and "." as the
// decimal point: 297, 10.5, 0.12; exponent form (1E-6, 1.5E20) only for
// magnitudes below 0.00001 or of 1E15 and more. Not-finite values give 0.
QString FormatReal(double value);
// Eight upper-case hexadecimal digits of the 32-bit value (00FAEBDE).
QString FormatHexColour(qint32 colour);

// All parsers ignore blanks around the value and report failure through ok.
qint64 ParseInteger(QStringView text, bool *ok);
// "." or "," as the decimal point; not-finite values fail.
double ParseReal(QStringView text, bool *ok);
// 1/0, any other integer (non-zero is true), or true/false in words.
bool ParseBool(QStringView text, bool *ok);
// Hexadecimal digits; the low-order 32 bits of a longer value.
qint32 ParseHexColour(QStringView text, bool *ok);

// Text that is only white space counts as no text.
bool IsBlank(QStringView text);

} // namespace ValueForms
