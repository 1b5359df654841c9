#include "document/graphencodings.h"

namespace GraphEncodings {

namespace {

const QLatin1String kLineMark("@@");
const QLatin1String kFieldMark("||");
const QLatin1String kNull("null");

// Control characters become blanks, runs of blanks one blank, ends trimmed.
QString Normalised(QStringView piece)
{
    QString out;
    out.reserve(piece.size());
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
    return text.compare(kNull, Qt::CaseInsensitive) == 0 ? QString() : text;
}

} // namespace

QString EncodeStrItems(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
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
        if (c == QLatin1Char('\r') && i + 1 < joined.size() && joined.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < joined.size())
        lines << joined.mid(start);
    return lines;
}

QString EncodeLinks(const QList<TLink> &links)
{
    QStringList items;
    items.reserve(links.size());
    for (const TLink &link : links) {
        items << NullIfEmpty(link.control) + kFieldMark + QString::number(link.type) + kFieldMark
                + NullIfEmpty(link.param);
    }
    return items.join(kLineMark);
}

QList<TLink> ParseLinks(const QString &text)
{
    QList<TLink> links;
    if (text.isEmpty())
        return links;
    for (const QString &item : CutBefore(text, kLineMark)) {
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

} // namespace GraphEncodings
