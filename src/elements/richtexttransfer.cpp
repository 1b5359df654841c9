/*
 * Moves a QTextDocument's content in and out as CR LF plain text or as RTF markup; reading an
 * empty document gives an empty string, and trailing characters up to code 32 are trimmed.
 */
#include "elements/richtexttransfer.h"

#include "elements/rtf.h"

#include <QTextDocument>

namespace RichTextTransfer {

QString TrimTrailingControls(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= 32)
        --end;
    return text.left(end);
}

static bool isEmpty(const QTextDocument &doc)
{
    // An empty document still holds its one paragraph separator, so its count is 1.
    return doc.characterCount() <= 1;
}

QString ReadPlain(const QTextDocument &doc)
{
    if (isEmpty(doc))
        return QString();
    QString text = doc.toPlainText();
    // Line separators become LF first, so the next step turns them into CR LF as well.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return TrimTrailingControls(text);
}

QString ReadRich(const QTextDocument &doc)
{
    if (isEmpty(doc))
        return QString();
    return TrimTrailingControls(Rtf::FromDocument(doc));
}

void WritePlain(QTextDocument *doc, const QString &text)
{
    QString lines = text;
    // CR LF is merged before lone CR is converted; otherwise one CR LF would become two line
    // breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc->setPlainText(lines);
}

bool IsRtf(const QString &text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

void WriteRich(QTextDocument *doc, const QString &text)
{
    if (IsRtf(text))
        Rtf::ToDocument(text, doc);
    else
        WritePlain(doc, text);
}

} // namespace RichTextTransfer
