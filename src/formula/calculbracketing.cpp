#include "formula/calculbracketing.h"

#include <QVector>

#include <algorithm>

namespace CalcBracketing {

namespace {

    // The rewritten text is built left to right. The only insertion behind the
    // current end is a "(" next to the nearest unmatched "(" before a comma; it is
    // recorded as an extra opening at that place and the stack of unmatched
    // openings (every parenthesis counts here, quoted or not) finds it in
    // constant time instead of walking the text back.
    class Builder
    {
    public:
        explicit Builder(qsizetype capacity) { m_out.reserve(capacity + capacity / 2); }

        void Append(QChar c)
        {
            m_out.append(c);
            if (c == QLatin1Char('('))
                m_open.append(m_out.size() - 1);
            else if (c == QLatin1Char(')') && !m_open.isEmpty())
                m_open.removeLast();
        }

        // Doubles the nearest unmatched "(" so far, if there is one.
        void OpenCallBefore()
        {
            if (m_open.isEmpty())
                return;
            const qsizetype at = m_open.last();
            m_extra.append(at);
            m_open.append(at);
        }

        QString Result()
        {
            if (m_extra.isEmpty())
                return m_out;
            std::sort(m_extra.begin(), m_extra.end());
            QString result;
            result.reserve(m_out.size() + m_extra.size());
            qsizetype from = 0;
            for (const qsizetype at : std::as_const(m_extra)) {
                result.append(QStringView(m_out).mid(from, at - from));
                result.append(QLatin1Char('('));
                from = at;
            }
            result.append(QStringView(m_out).mid(from));
            return result;
        }

    private:
        QString m_out;
        QVector<qsizetype> m_extra; // places where one more "(" goes in front
        QVector<qsizetype> m_open;
    };

} // namespace

bool BracketArguments(const QString &text, QChar quote, QString *out)
{
    if (!text.contains(QLatin1Char(','))) {
        *out = text;
        return true;
    }
    Builder b(text.size());
    bool inQuotes = false;
    bool inBrackets = false;
    int level = 0;
    int counters[MaxArgumentLevels + 1] = { 0 };

    for (const QChar c : text) {
        if (inBrackets) {
            if (c == QLatin1Char(']'))
                inBrackets = false;
            b.Append(c);
            continue;
        }
        if (c == quote) {
            inQuotes = !inQuotes;
            b.Append(c);
            continue;
        }
        if (inQuotes) {
            b.Append(c);
            continue;
        }
        if (c == QLatin1Char('[')) {
            inBrackets = true;
            b.Append(c);
        } else if (c == QLatin1Char(',')) {
            if (level > 0 && counters[level] == 0) {
                // A further argument of the current call.
                b.Append(QLatin1Char(')'));
                b.Append(c);
                b.Append(QLatin1Char('('));
            } else {
                // The first comma of a call: its own "(" is doubled.
                b.OpenCallBefore();
                b.Append(QLatin1Char(')'));
                b.Append(c);
                b.Append(QLatin1Char('('));
                if (level >= MaxArgumentLevels)
                    return false;
                counters[++level] = 0;
            }
        } else if ((c == QLatin1Char('(') || c == QLatin1Char(')')) && level > 0) {
            counters[level] += c == QLatin1Char('(') ? 1 : -1;
            if (counters[level] < 0) {
                // The call's closing parenthesis ends its last argument.
                b.Append(QLatin1Char(')'));
                --level;
            }
            b.Append(c);
        } else {
            b.Append(c);
        }
    }
    *out = b.Result();
    return true;
}

} // namespace CalcBracketing
