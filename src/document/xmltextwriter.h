#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

// A small XML writer for the exact layout of template files: the declaration
// with windows-1251, CR LF line breaks, two blanks of indentation per level,
// empty elements closed in their start tag, text values on the line of their
// tags unless they hold a line break (then the end tag goes to its own
// indented line). Only &, <, > and " are written as entities; characters the
// code page lacks are written as numeric character references.
class TXmlTextWriter
{
public:
    TXmlTextWriter();

    void StartElement(const QByteArray &name);
    // Attributes of the element just started, in the order given.
    void Attribute(const char *name, QStringView value);
    // A child element holding only the text (closed at once when it is empty).
    void TextElement(const QByteArray &name, QStringView text);
    void EndElement();

    // The whole document; the writer is spent afterwards.
    QByteArray Finish();

private:
    void CloseStartTag();
    void NewLine(qsizetype depth);
    void AppendEscaped(QStringView text, bool attribute);
    void AppendCodePoint(char32_t codePoint);

    QByteArray m_out;
    QList<QByteArray> m_open;
    bool m_startTagOpen = false;
};
