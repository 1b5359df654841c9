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

    // Room for about this many bytes, so that writing does not reallocate.
    void Reserve(qsizetype bytes) { m_out.reserve(bytes); }

    void StartElement(const QByteArray &name);
    // Attributes of the element just started, in the order given.
    void Attribute(const char *name, QStringView value);
    void Attribute(const char *name, qint64 value);
    // Hundredths written as a real: 1250 -> 12.5.
    void HundredthsAttribute(const char *name, qint64 hundredths);
    // A child element holding only the text (closed at once when it is empty).
    void TextElement(const QByteArray &name, QStringView text);
    void IntegerElement(const QByteArray &name, qint64 value);
    void EndElement();

    // The whole document; the writer is spent afterwards.
    QByteArray Finish();

private:
    void CloseStartTag();
    void NewLine(qsizetype depth);
    void Indent(qsizetype depth);
    void AppendInteger(qint64 value);
    void AppendEscaped(QStringView text, bool attribute);
    void AppendCodePoint(char32_t codePoint);

    QByteArray m_out;
    QList<QByteArray> m_open;
    bool m_startTagOpen = false;
};
