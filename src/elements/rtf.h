#pragma once

#include <QString>

class QTextDocument;

// Rich text as rich-edit controls read and write it (RTF). The templates
// carry formatted text in this form because the application that prints them
// reads it with such a control.
namespace Rtf {

// The document as RTF: font and colour tables, per-run font, size, bold,
// italic, underline, strike-out and colour, paragraph alignment; text outside
// ASCII as windows-1251 \'xx escapes or \uN where the code page lacks it.
QString FromDocument(const QTextDocument &doc);

// Replaces the document's content. A text that does not start with "{\rtf"
// loads as plain text. Malformed RTF is read as far as it goes; the result is
// false then, true when the text was read completely.
bool ToDocument(const QString &rtf, QTextDocument *doc);

} // namespace Rtf
