#pragma once

#include <QString>

class QTextDocument;

// Moving the content of a rich-text element in and out as plain text or as
// RTF markup, the way the element's text properties give it.
namespace RichTextTransfer {

// Removes every trailing character with a code up to 32.
QString TrimTrailingControls(const QString &text);

// Plain text with CR LF line breaks; empty for an empty document.
QString ReadPlain(const QTextDocument &doc);
// RTF markup; empty (no header) for an empty document.
QString ReadRich(const QTextDocument &doc);

// Replaces the content by plain text (CR LF, LF or CR break lines).
void WritePlain(QTextDocument *doc, const QString &text);
// Replaces the content: RTF markup when the text starts with "{\rtf",
// plain text otherwise; an empty text empties the document.
void WriteRich(QTextDocument *doc, const QString &text);

bool IsRtf(const QString &text);

} // namespace RichTextTransfer
