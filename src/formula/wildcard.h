#pragma once

#include <QString>

// Matching a text against a mask: "*" any run of characters, "?" one
// character, "[...]" one character of a set ("a-z" ranges, "!" first
// negates). Letter case is ignored. No regular expression ever sees the mask.
enum class WildcardResult { NoMatch, Match, InvalidMask, TooComplex };

// maxSteps bounds the work on hostile input (0 = no bound).
WildcardResult WildcardMatch(const QString &text, const QString &mask, qint64 maxSteps = 0);
