/*
 * Parses attribute and child values of a template file: blanks give a fallback, unparsable numbers
 * or Booleans throw TBroken, and child reals quietly read as 0 instead.
 */
#include "document/readvalues.h"

namespace ReadValues {

QString StoredText(const QString &raw)
{
    if (ValueForms::IsBlank(raw))
        return {};
    // Only a last line of spaces and tabs is dropped: "abc\n    " gives "abc", while "abc\n  x"
    // stays whole.
    const qsizetype lastBreak = raw.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0)
        return raw;
    for (qsizetype i = lastBreak + 1; i < raw.size(); ++i) {
        if (raw.at(i) != QLatin1Char(' ') && raw.at(i) != QLatin1Char('\t'))
            return raw;
    }
    return raw.left(lastBreak);
}

qint64 Integer(QStringView text, qint64 fallback)
{
    if (ValueForms::IsBlank(text))
        return fallback;
    bool ok = false;
    const qint64 v = ValueForms::ParseInteger(text, &ok);
    if (!ok)
        throw TBroken();
    return v;
}

bool Boolean(QStringView text, bool fallback)
{
    if (ValueForms::IsBlank(text))
        return fallback;
    bool ok = false;
    const bool v = ValueForms::ParseBool(text, &ok);
    if (!ok)
        throw TBroken();
    return v;
}

double RealAttribute(QStringView text)
{
    if (ValueForms::IsBlank(text))
        return 0.0;
    bool ok = false;
    const double v = ValueForms::ParseReal(text, &ok);
    if (!ok)
        throw TBroken();
    return v;
}

double RealChild(QStringView text)
{
    bool ok = false;
    const double v = ValueForms::ParseReal(text, &ok);
    return ok ? v : 0.0;
}

} // namespace ReadValues
