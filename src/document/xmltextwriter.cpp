/*
 * Builds a template file as windows-1251 bytes in one growing buffer. It keeps a stack of open
 * element names and a flag for a start tag still waiting for its ">". A caller starts an element,
 * adds all its attributes at once, then nests children or text elements and ends it. Attributes
 * must come first because the next StartElement closes the parent's pending start tag. Text goes
 * through AppendEscaped, which copies ASCII runs directly and turns other characters into
 * code-page bytes or references.
 */
#include "document/xmltextwriter.h"

#include "document/cp1251.h"

TXmlTextWriter::TXmlTextWriter()
{
    m_out.reserve(64 * 1024);
    // No break follows the declaration; the root's StartElement writes it.
    m_out += "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
}

void TXmlTextWriter::Indent(qsizetype depth)
{
    static const char kBlanks[] = "                                ";
    // Depth 20 needs 40 blanks, appended as 32 and then 8.
    qsizetype blanks = depth * 2;
    while (blanks > 0) {
        const qsizetype n = qMin<qsizetype>(blanks, sizeof(kBlanks) - 1);
        m_out.append(kBlanks, n);
        blanks -= n;
    }
}

void TXmlTextWriter::NewLine(qsizetype depth)
{
    m_out += "\r\n";
    Indent(depth);
}

void TXmlTextWriter::AppendInteger(qint64 value)
{
    char digits[24];
    char *end = digits + sizeof(digits);
    char *p = end;
    // The magnitude is taken in unsigned arithmetic so the lowest qint64 does not overflow. Its 19
    // digits and the sign fit in 24 bytes.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    m_out.append(p, end - p);
}

void TXmlTextWriter::CloseStartTag()
{
    if (m_startTagOpen) {
        m_out += '>';
        m_startTagOpen = false;
    }
}

void TXmlTextWriter::StartElement(const QByteArray &name)
{
    CloseStartTag();
    // The line is indented by the count of open ancestors, taken before this name is pushed.
    NewLine(m_open.size());
    m_out += '<';
    m_out += name;
    m_open.append(name);
    m_startTagOpen = true;
}

void TXmlTextWriter::Attribute(const char *name, QStringView value)
{
    m_out += ' ';
    m_out += name;
    m_out += "=\"";
    AppendEscaped(value, true);
    m_out += '"';
}

void TXmlTextWriter::Attribute(const char *name, qint64 value)
{
    m_out += ' ';
    m_out += name;
    m_out += "=\"";
    AppendInteger(value);
    m_out += '"';
}

void TXmlTextWriter::HundredthsAttribute(const char *name, qint64 hundredths)
{
    m_out += ' ';
    m_out += name;
    m_out += "=\"";
    // -5 gives "-", then 0, then ".05". The fraction keeps a leading zero and drops a trailing
    // one, so 1250 gives 12.5 and 1200 gives 12.
    if (hundredths < 0) {
        m_out += '-';
        hundredths = -hundredths;
    }
    AppendInteger(hundredths / 100);
    const int fraction = int(hundredths % 100);
    if (fraction != 0) {
        m_out += '.';
        m_out += char('0' + fraction / 10);
        if (fraction % 10 != 0)
            m_out += char('0' + fraction % 10);
    }
    m_out += '"';
}

void TXmlTextWriter::IntegerElement(const QByteArray &name, qint64 value)
{
    StartElement(name);
    // No attributes can follow, so the start tag is closed at once and the end tag stays on the
    // same line.
    m_out += '>';
    m_startTagOpen = false;
    AppendInteger(value);
    m_out += "</";
    m_out += m_open.takeLast();
    m_out += '>';
}

void TXmlTextWriter::TextElement(const QByteArray &name, QStringView text)
{
    StartElement(name);
    if (text.isEmpty()) {
        EndElement();
        return;
    }
    CloseStartTag();
    AppendEscaped(text, false);
    const bool multiLine = text.contains(u'\n') || text.contains(u'\r');
    if (multiLine) {
        const QChar last = text.back();
        if (last != u'\n' && last != u'\r')
            m_out += "\r\n";
        // The element is still on the stack, so its own depth is size - 1. When the text ends with
        // a break, AppendEscaped has already written CR LF.
        Indent(m_open.size() - 1);
    }
    m_out += "</";
    m_out += m_open.takeLast();
    m_out += '>';
}

void TXmlTextWriter::EndElement()
{
    const QByteArray name = m_open.takeLast();
    // An element with no content closes in its start tag as <Name/>. Otherwise the end tag goes on
    // its own line at the element's depth, which after the pop equals the stack size.
    if (m_startTagOpen) {
        m_out += "/>";
        m_startTagOpen = false;
        return;
    }
    NewLine(m_open.size());
    m_out += "</";
    m_out += name;
    m_out += '>';
}

QByteArray TXmlTextWriter::Finish()
{
    while (!m_open.isEmpty())
        EndElement();
    m_out += "\r\n";
    return std::move(m_out);
}

void TXmlTextWriter::AppendCodePoint(char32_t codePoint)
{
    // A negative byte means the code page lacks the character, which is then written as a decimal
    // reference: U+1F600 becomes &#128512;.
    const int b = Cp1251::ByteOf(codePoint);
    if (b >= 0) {
        m_out += char(b);
        return;
    }
    m_out += "&#";
    m_out += QByteArray::number(quint32(codePoint));
    m_out += ';';
}

void TXmlTextWriter::AppendEscaped(QStringView text, bool attribute)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Runs of plain characters are copied in one go.
        qsizetype run = i;
        while (run < n) {
            const char16_t u = text[run].unicode();
            // A run stops at controls, at non-ASCII and at the four characters written as
            // entities. DEL (0x7F) still counts as plain.
            if (u < 0x20 || u >= 0x80 || u == u'&' || u == u'<' || u == u'>' || u == u'"')
                break;
            ++run;
        }
        if (run > i) {
            const qsizetype at = m_out.size();
            m_out.resize(at + (run - i));
            char *p = m_out.data() + at;
            for (qsizetype k = i; k < run; ++k)
                *p++ = char(text[k].unicode());
            // The loop's increment then lands on the character that ended the run.
            i = run - 1;
            continue;
        }
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x80) {
            switch (c) {
            case u'&':
                m_out += "&amp;";
                break;
            case u'<':
                m_out += "&lt;";
                break;
            case u'>':
                m_out += "&gt;";
                break;
            case u'"':
                m_out += "&quot;";
                break;
            default:
                m_out += char(c);
            }
            continue;
        }
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            if (attribute) {
                // A parser turns a raw break or tab in an attribute into a blank.
                m_out += c == u'\t' ? "&#9;" : (c == u'\n' ? "&#10;" : "&#13;");
            } else if (c == u'\t') {
                m_out += '\t';
            } else {
                // Every line break is CR LF in the file, whatever its form in memory.
                if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                    ++i;
                m_out += "\r\n";
            }
            continue;
        }
        if (c < 0x20) {
            // XML has no form for other control characters, not even a reference.
            m_out += ' ';
            continue;
        }
        // A surrogate pair is joined into its code point before the code page lookup.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            AppendCodePoint(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
            continue;
        }
        // XML allows neither lone surrogates nor U+FFFE and U+FFFF, even as references, so each
        // becomes "?".
        if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            m_out += '?';
            continue;
        }
        // Any other non-ASCII character of the BMP goes through the code page.
        AppendCodePoint(c);
    }
}
