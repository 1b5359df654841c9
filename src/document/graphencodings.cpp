/*
 * Converts an item list to and from its text form, where "@@" ends each line.
 */
#include "document/graphencodings.h"

namespace GraphEncodings {

namespace {

    const QLatin1String kLineMark("@@");

} // namespace

QString EncodeStrItems(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    // A CRLF is appended after each line and then every CRLF becomes "@@", so ["a","b"] gives
    // "a@@b@@" and a line that itself holds a CRLF splits in two.
    QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    text.replace(QLatin1String("\r\n"), kLineMark);
    return text;
}

QStringList DecodeStrItems(const QString &text)
{
    QString joined = text;
    joined.replace(kLineMark, QLatin1String("\r\n"));
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        const QChar c = joined.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << joined.mid(start, i - start);
        // A lone CR, a lone LF or a CRLF each end one line: "a@@@@" gives "a" followed by one
        // empty line.
        if (c == QLatin1Char('\r') && i + 1 < joined.size() && joined.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes a final line, so "a@@b" gives "a" and "b".
    if (start < joined.size())
        lines << joined.mid(start);
    return lines;
}

} // namespace GraphEncodings
