#pragma once

#include <QString>

#include <optional>

// Numbers as people here type them: "," or "." before the fraction, whatever
// the locale. A locale's group separator is never taken: "1,5" read by a
// C-locale reader is 15, and a 15 mm printer shift is worse than a refusal.
namespace DecimalText {

// The number of the text (spaces around allowed), or none when it is not
// one: an empty text, letters, two marks, an exponent or a hex form.
std::optional<double> Parse(const QString &text);

// The message that tells a person what to type instead of `text`.
QString RefusalMessage(const QString &text);

} // namespace DecimalText
