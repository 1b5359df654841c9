/*
 * Compiles an upper-cased mask into a list of elements, then matches the upper-cased text against
 * it. The match is a single pass that remembers only the position of the last "*". Compiling fails
 * for an unclosed or empty set, and the optional step bound can stop the walk early.
 */
#include "formula/wildcard.h"

#include <QVector>

namespace {

struct Range
{
    char16_t low, high;
};

// One mask element: ranges are used only by Set, and ch only by Literal.
struct Element
{
    enum Kind { Literal, AnyOne, AnyRun, Set };
    Kind kind = Literal;
    char16_t ch = 0;
    bool negated = false;
    QVector<Range> ranges;

    bool accepts(char16_t c) const
    {
        switch (kind) {
        case Literal:
            return c == ch;
        case AnyOne:
            return true;
        case Set: {
            bool inSet = false;
            for (const Range &r : ranges) {
                if (c >= r.low && c <= r.high) {
                    inSet = true;
                    break;
                }
            }
            return inSet != negated;
        }
        // AnyRun is handled by the matcher itself and is never asked to accept a character.
        case AnyRun:
            break;
        }
        return false;
    }
};

// Compiles the upper-cased mask; false for a set without its "]" or an empty set.
bool compile(const QString &mask, QVector<Element> *out)
{
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const char16_t c = mask.at(i).unicode();
        Element e;
        if (c == '*') {
            // A run of "*" collapses into one, since "**" matches the same texts as "*".
            if (!out->isEmpty() && out->last().kind == Element::AnyRun)
                continue;
            e.kind = Element::AnyRun;
        } else if (c == '?') {
            e.kind = Element::AnyOne;
        } else if (c == '[') {
            e.kind = Element::Set;
            ++i;
            // A "!" right after "[" negates the set. "[!]" leaves the set empty and is refused.
            if (i < mask.size() && mask.at(i) == QLatin1Char('!')) {
                e.negated = true;
                ++i;
            }
            bool closed = false;
            while (i < mask.size()) {
                const char16_t s = mask.at(i).unicode();
                if (s == ']') {
                    closed = true;
                    break;
                }
                // "a-z" is a range; a "-" with no character after it is itself.
                if (i + 2 < mask.size() && mask.at(i + 1) == QLatin1Char('-')
                    && mask.at(i + 2) != QLatin1Char(']')) {
                    e.ranges.append({ s, mask.at(i + 2).unicode() });
                    i += 3;
                } else {
                    e.ranges.append({ s, s });
                    ++i;
                }
            }
            // The set loop stops with i on the "]", and the outer ++i then steps past it.
            if (!closed || e.ranges.isEmpty())
                return false;
        } else {
            e.ch = c;
        }
        out->append(e);
    }
    return true;
}

} // namespace

WildcardResult WildcardMatch(const QString &text, const QString &mask, qint64 maxSteps)
{
    QVector<Element> elements;
    // Upper-casing both mask and text makes matching ignore case, ranges included: "[a-c]" becomes
    // "[A-C]".
    if (!compile(mask.toUpper(), &elements))
        return WildcardResult::InvalidMask;
    const QString subject = text.toUpper();

    // Greedy walk that remembers the last "*" and retries from there: no
    // exponential backtracking whatever the mask.
    qsizetype t = 0, m = 0;
    qsizetype starElement = -1, starText = 0;
    qint64 steps = 0;
    while (t < subject.size()) {
        // Each pass of the loop counts as one step.
        if (maxSteps > 0 && ++steps > maxSteps)
            return WildcardResult::TooComplex;
        // A "*" first matches nothing. Its element and text position are recorded as the point to
        // retry from.
        if (m < elements.size() && elements.at(m).kind == Element::AnyRun) {
            starElement = m++;
            starText = t;
        } else if (m < elements.size() && elements.at(m).accepts(subject.at(t).unicode())) {
            ++m;
            ++t;
        } else if (starElement >= 0) {
            m = starElement + 1;
            t = ++starText;
        } else {
            return WildcardResult::NoMatch;
        }
    }
    // Once the text is used up, only trailing "*" may be left: "ab" matches "ab*" but not "ab?".
    while (m < elements.size() && elements.at(m).kind == Element::AnyRun)
        ++m;
    return m == elements.size() ? WildcardResult::Match : WildcardResult::NoMatch;
}
