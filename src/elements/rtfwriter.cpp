#include "elements/rtf.h"
#include "elements/rtfcodepage.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace {

// Character formatting of one run, with the document's default font filled in
// where the run leaves a property unset (family and size only when the font
// was given them: the machine's defaults stay out of the text).
struct RunFormat
{
    QString family;
    int halfPoints = 20;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor color; // invalid: automatic colour

    bool operator==(const RunFormat &) const = default;
};

// The family a font was given; empty for the machine's default, which must
// not find its way into the text.
QString OwnFamily(const QFont &font)
{
    return font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved) ? font.family() : QString();
}

int HalfPoints(const QTextCharFormat &f, const QFont &base)
{
    double points = 0;
    if (f.hasProperty(QTextFormat::FontPointSize))
        points = f.fontPointSize();
    else if (f.hasProperty(QTextFormat::FontPixelSize))
        points = f.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
    else if (base.resolveMask() & QFont::SizeResolved && base.pointSizeF() > 0)
        points = base.pointSizeF();
    else if (base.resolveMask() & QFont::SizeResolved && base.pixelSize() > 0)
        points = base.pixelSize() * 72.0 / 96.0;
    const int half = int(std::lround(points * 2));
    return half > 0 ? half : 20;
}

RunFormat FormatOf(const QTextCharFormat &f, const QFont &base)
{
    RunFormat r;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        r.family = families.first();
    else if (f.hasProperty(QTextFormat::FontFamily) && !f.stringProperty(QTextFormat::FontFamily).isEmpty())
        r.family = f.stringProperty(QTextFormat::FontFamily);
    else
        r.family = OwnFamily(base);
    r.halfPoints = HalfPoints(f, base);
    r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : base.bold();
    r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
    r.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
        ? f.fontUnderline()
        : base.underline();
    r.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : base.strikeOut();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        r.color = f.foreground().color();
    return r;
}

QString AlignmentWord(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("\\qc");
    if (a & Qt::AlignJustify)
        return QStringLiteral("\\qj");
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("\\qr");
    return {};
}

void AppendEscaped(QString &out, const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator || u == '\n' || u == '\r') {
            out += QLatin1String("\\line ");
        } else if (u == QChar::ObjectReplacementCharacter || u < 32) {
            // Embedded objects and control characters have no text form.
        } else if (u < 0x80) {
            out += c;
        } else if (const int b = RtfCodePage::Cp1251Byte(c); b >= 0) {
            out += QStringLiteral("\\'%1").arg(b, 2, 16, QLatin1Char('0'));
        } else {
            // Signed 16-bit as the format wants it, then a one-character
            // fallback for readers without Unicode (\uc1).
            out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
}

// Collects the fonts and colours of the document in order of first use.
class Tables
{
public:
    int Font(const QString &family)
    {
        int i = m_fonts.indexOf(family);
        if (i < 0) {
            m_fonts << family;
            i = m_fonts.size() - 1;
        }
        return i;
    }

    int Color(const QColor &c)
    {
        if (!c.isValid())
            return 0;
        const QRgb rgb = c.rgb();
        int i = m_colors.indexOf(rgb);
        if (i < 0) {
            m_colors << rgb;
            i = m_colors.size() - 1;
        }
        return i + 1; // entry 0 is the automatic colour
    }

    QString Header() const
    {
        QString h = QStringLiteral("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl");
        for (int i = 0; i < m_fonts.size(); ++i) {
            h += QStringLiteral("{\\f%1\\fnil\\fcharset%2 ").arg(i).arg(RtfCodePage::kCyrillicCharset);
            // ";" ends a name in the table, so a name's own one is escaped.
            QString name;
            AppendEscaped(name, m_fonts.at(i));
            h += name.replace(QLatin1Char(';'), QLatin1String("\\'3b"));
            h += QLatin1String(";}");
        }
        h += QLatin1String("}\r\n");
        if (!m_colors.isEmpty()) {
            h += QLatin1String("{\\colortbl ;");
            for (QRgb rgb : m_colors)
                h += QStringLiteral("\\red%1\\green%2\\blue%3;")
                         .arg(qRed(rgb))
                         .arg(qGreen(rgb))
                         .arg(qBlue(rgb));
            h += QLatin1String("}\r\n");
        }
        return h;
    }

private:
    QStringList m_fonts;
    QList<QRgb> m_colors;
};

// The control words that take the current state to the wanted one.
QString Changes(const RunFormat *from, const RunFormat &to, Tables &tables)
{
    QString words;
    if (!from || from->family != to.family)
        words += QStringLiteral("\\f%1").arg(tables.Font(to.family));
    if (!from || from->color != to.color) {
        const int index = tables.Color(to.color);
        if (from || index != 0)
            words += QStringLiteral("\\cf%1").arg(index);
    }
    const auto flag = [&](bool was, bool now, const char *on, const char *off) {
        if (was != now)
            words += QLatin1String(now ? on : off);
    };
    flag(from && from->bold, to.bold, "\\b", "\\b0");
    flag(from && from->italic, to.italic, "\\i", "\\i0");
    flag(from && from->underline, to.underline, "\\ul", "\\ulnone");
    flag(from && from->strike, to.strike, "\\strike", "\\strike0");
    if (!from || from->halfPoints != to.halfPoints)
        words += QStringLiteral("\\fs%1").arg(to.halfPoints);
    return words;
}

} // namespace

namespace Rtf {

QString FromDocument(const QTextDocument &doc)
{
    const QFont base = doc.defaultFont();
    Tables tables;
    tables.Font(OwnFamily(base)); // \deff0
    QString body = QStringLiteral("\\viewkind4\\uc1");
    RunFormat current;
    bool haveCurrent = false;

    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        body += QLatin1String("\\pard");
        body += AlignmentWord(block.blockFormat().alignment());
        bool delimit = true; // a control word was written last
        bool wroteText = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().isEmpty())
                continue;
            const RunFormat wanted = FormatOf(fragment.charFormat(), base);
            const QString words = Changes(haveCurrent ? &current : nullptr, wanted, tables);
            body += words;
            if (delimit || !words.isEmpty())
                body += QLatin1Char(' ');
            current = wanted;
            haveCurrent = true;
            AppendEscaped(body, fragment.text());
            delimit = false;
            wroteText = true;
        }
        if (!wroteText) {
            // An empty paragraph keeps its font: it sets the line's height.
            const RunFormat wanted = FormatOf(block.charFormat(), base);
            body += Changes(haveCurrent ? &current : nullptr, wanted, tables);
            current = wanted;
            haveCurrent = true;
        }
        body += QLatin1String("\\par\r\n");
    }
    return tables.Header() + body + QLatin1Char('}');
}

} // namespace Rtf
