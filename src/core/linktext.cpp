/*
 * Encodes a list of links as "partner||type||param" items joined by "@@", and parses them back.
 * Parse cuts the text at "@@" and then each item at "||", using CutBefore, and Normalised tidies
 * every piece. Parse also maps "null" to empty, so the placeholder that Encode writes round-trips.
 */
#include "core/linktext.h"

#include <QStringList>

namespace LinkText {

namespace {

    const QLatin1String kItemMark("@@");
    const QLatin1String kFieldMark("||");
    const QLatin1String kNull("null");

    // Control characters become blanks, runs of blanks one blank, ends trimmed.
    QString Normalised(QStringView piece)
    {
        QString out;
        out.reserve(piece.size());
        // blank marks a pending space. It is written only before a later visible character and
        // only once something is already out, so leading and trailing blanks vanish: " a\t\tb "
        // becomes "a b".
        bool blank = false;
        for (QChar c : piece) {
            if (c.unicode() < 32)
                c = QLatin1Char(' ');
            if (c == QLatin1Char(' ')) {
                blank = true;
                continue;
            }
            if (blank && !out.isEmpty())
                out += QLatin1Char(' ');
            blank = false;
            out += c;
        }
        return out;
    }

    // Cuts the text before every (non-overlapping) mark; each piece after the
    // first loses the mark and is tidied.
    QStringList CutBefore(QStringView text, QLatin1String mark)
    {
        QStringList pieces;
        qsizetype start = 0;
        qsizetype at = text.indexOf(mark);
        while (at >= 0) {
            pieces << Normalised(text.mid(start, at - start));
            // start stays at the mark, so each later piece begins with it until the loop below
            // strips it. Example: "a||1||b" gives "a", "||1" and "||b", then "a", "1" and "b".
            start = at;
            at = text.indexOf(mark, at + mark.size());
        }
        pieces << Normalised(text.mid(start));
        for (qsizetype i = 1; i < pieces.size(); ++i)
            pieces[i] = Normalised(QStringView(pieces[i]).mid(mark.size()));
        return pieces;
    }

    QString NullIfEmpty(const QString &text)
    {
        return text.isEmpty() ? QString(kNull) : text;
    }

    QString EmptyIfNull(const QString &text)
    {
        // The match ignores case, so "NULL" and "Null" also read as empty.
        return text.compare(kNull, Qt::CaseInsensitive) == 0 ? QString() : text;
    }

} // namespace

QString Encode(const QList<TLink> &links)
{
    QStringList items;
    items.reserve(links.size());
    for (const TLink &link : links) {
        items << NullIfEmpty(link.control) + kFieldMark + QString::number(link.type) + kFieldMark
                + NullIfEmpty(link.param);
    }
    return items.join(kItemMark);
}

QList<TLink> Parse(const QString &text)
{
    QList<TLink> links;
    if (text.isEmpty())
        return links;
    for (const QString &item : CutBefore(text, kItemMark)) {
        const QStringList fields = CutBefore(item, kFieldMark);
        if (fields.size() != 3)
            continue;
        TLink link;
        link.control = EmptyIfNull(fields.at(0));
        bool ok = false;
        link.type = fields.at(1).toInt(&ok);
        if (!ok)
            link.type = 0;
        link.param = EmptyIfNull(fields.at(2));
        links << link;
    }
    return links;
}

} // namespace LinkText
