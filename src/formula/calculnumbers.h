#pragma once

#include <QString>

// Number texts of the formula language: "." as decimal point ("," accepted
// when reading), written with at most 12 decimals.
namespace CalcNumbers {

// Reads a decimal number (optional sign, digits, fraction, exponent) after
// trimming blanks and reading "," as "."; false when the text is not one.
bool ParseNumber(const QString &text, double *value);

// Fixed point with 12 decimals, trailing zeros and a final ".0" dropped.
// The value must be finite.
QString FormatNumber(double value);

} // namespace CalcNumbers
