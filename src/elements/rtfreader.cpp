/*
 * Parses RTF into a QTextDocument in one pass. Run splits the input into braces, control symbols,
 * control words with their numeric parameter, and plain characters. Each brace saves or restores a
 * State, so nested groups inherit formatting and the current destination (text, font table, colour
 * table or skipped). Text and \'xx bytes collect in a PendingText and reach the cursor, with the
 * current formats, whenever a control word, brace or paragraph arrives. The font and colour tables
 * fill maps that later formats look up by index.
 */
#include "elements/rtf.h"
#include "elements/rtfcodepage.h"
#include "elements/rtfreaderparts.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

using namespace Rtf::Detail;

class Reader
{
public:
    Reader(const QString &in, QTextDocument *doc)
        : m_in(in)
        , m_cursor(doc)
    {
    }

    bool Run(qsizetype start);

private:
    void OpenGroup();
    bool CloseGroup();
    void ControlSymbol(QChar c);
    void ControlWord(const QString &word, bool hasParam, int param);
    void TextWord(const QString &word, bool hasParam, int param);
    void Character(QChar c);
    void Byte(char b);
    void FlushText();
    void Paragraph();
    void CommitFont();
    bool SkipFallback();

    int CodePage(int fontIndex) const;
    QTextCharFormat CharFormat() const;
    QTextBlockFormat BlockFormat() const;

    const QString &m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    State m_state;
    QList<State> m_stack;
    PendingText m_text;
    PendingText m_fontName;
    int m_skip = 0; // fallback characters still to drop after \uN
    bool m_pendingPar = false; // a \par whose new paragraph has no text yet

    // Fonts by their \fN number; the first entry read for a number wins.
    QHash<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    // Replaced by \ansicpg, \mac, \pc or \pca; used for bytes whose font gives no code page of its
    // own.
    int m_ansiCodePage = 1252;
    int m_fontIndex = -1; // entry being read in the font table
    int m_fontCharset = -1;

    // The table's leading ";" with no components makes entry 0 an invalid QColor, the automatic
    // colour.
    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

// True only when the group opened at start closes; running out of input, a dangling backslash or
// nesting at kMaxDepth stops early with false, and the text read so far stays in the document.
bool Reader::Run(qsizetype start)
{
    const qsizetype n = m_in.size();
    m_pos = start;
    bool closed = false;
    while (m_pos < n && !closed) {
        const QChar c = m_in.at(m_pos++);
        if (c == QLatin1Char('{')) {
            if (m_stack.size() >= kMaxDepth)
                break;
            OpenGroup();
        } else if (c == QLatin1Char('}')) {
            closed = CloseGroup();
        } else if (c == QLatin1Char('\\')) {
            if (m_pos >= n)
                break;
            const QChar next = m_in.at(m_pos);
            if (!IsAsciiLetter(next.unicode())) {
                ++m_pos;
                ControlSymbol(next);
                continue;
            }
            const qsizetype wordStart = m_pos;
            while (m_pos < n && IsAsciiLetter(m_in.at(m_pos).unicode()))
                ++m_pos;
            const QString word = m_in.mid(wordStart, m_pos - wordStart);
            bool negative = false;
            if (m_pos + 1 < n && m_in.at(m_pos) == QLatin1Char('-') && IsAsciiDigit(m_in.at(m_pos + 1))) {
                negative = true;
                ++m_pos;
            }
            qint64 value = 0;
            bool hasParam = false;
            while (m_pos < n && IsAsciiDigit(m_in.at(m_pos))) {
                // Clamped while accumulating, so an overlong number becomes INT_MAX (or -INT_MAX)
                // instead of overflowing.
                value = std::min<qint64>(value * 10 + (m_in.at(m_pos).unicode() - '0'), INT_MAX);
                hasParam = true;
                ++m_pos;
            }
            // One space after a control word is its delimiter and not text, e.g. "\fs24 Hi"
            // inserts "Hi".
            if (m_pos < n && m_in.at(m_pos) == QLatin1Char(' '))
                ++m_pos;
            ControlWord(word, hasParam, int(negative ? -value : value));
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Line breaks of the RTF text itself carry no meaning.
        } else if (!SkipFallback()) {
            Character(c);
        }
    }
    FlushText();
    // A last \par with nothing after it is the end-of-text mark rich-edit
    // controls write, not an empty paragraph.
    return closed;
}

// Flushes the text first so that it keeps the outer formatting, then saves the state; the group
// goes on from a copy, so it inherits the destination and the formatting.
void Reader::OpenGroup()
{
    FlushText();
    m_skip = 0;
    m_stack.append(m_state);
}

bool Reader::CloseGroup()
{
    FlushText();
    m_skip = 0;
    // Checked before the state is restored: a font entry without its ";" is committed when its own
    // group closes.
    if (m_state.dest == Dest::FontTable)
        CommitFont();
    if (m_stack.isEmpty())
        return true;
    m_state = m_stack.takeLast();
    return m_stack.isEmpty();
}

bool Reader::SkipFallback()
{
    if (m_skip <= 0)
        return false;
    --m_skip;
    return true;
}

void Reader::ControlSymbol(QChar c)
{
    if (c == QLatin1Char('*')) {
        // An optional destination: nothing in it is document text.
        FlushText();
        m_state.dest = Dest::Skip;
        return;
    }
    if (c == QLatin1Char('\'')) {
        // A truncated or non-hex escape is dropped without advancing, so the characters after it
        // are read as usual.
        if (m_pos + 1 >= m_in.size() || !IsHexDigit(m_in.at(m_pos)) || !IsHexDigit(m_in.at(m_pos + 1)))
            return;
        // Two hex digits give one byte, e.g. "e9" gives 233, which is decoded later with the
        // font's code page.
        const char b = char(m_in.mid(m_pos, 2).toInt(nullptr, 16));
        m_pos += 2;
        if (!SkipFallback())
            Byte(b);
        return;
    }
    if (SkipFallback())
        return;
    switch (c.unicode()) {
    case '\\':
    case '{':
    case '}':
        Character(c);
        break;
    case '~':
        Character(QChar(0x00A0));
        break;
    case '_':
        Character(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        if (m_state.dest == Dest::Text)
            Paragraph();
        break;
    default:
        // \- (optional hyphen), \| and \: have no text form here.
        break;
    }
}

void Reader::ControlWord(const QString &word, bool hasParam, int param)
{
    if (word == QLatin1String("bin")) {
        // Raw bytes follow; they may hold braces and must not be parsed.
        if (hasParam && param > 0)
            m_pos += std::min<qsizetype>(param, m_in.size() - m_pos);
        return;
    }
    // Comes after \bin, so the skipped bytes are not counted as fallback characters.
    if (SkipFallback())
        return;
    FlushText();
    if (word == QLatin1String("fonttbl")) {
        m_state.dest = Dest::FontTable;
        m_fontIndex = -1;
        return;
    }
    if (word == QLatin1String("colortbl")) {
        m_state.dest = Dest::ColorTable;
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        return;
    }
    if (SkippedDestinations().contains(word)) {
        m_state.dest = Dest::Skip;
        return;
    }
    if (m_state.dest == Dest::Skip)
        return;

    if (word == QLatin1String("u") && hasParam) {
        const int code = param < 0 ? param + 0x10000 : param;
        if (code >= 0 && code <= 0xFFFF)
            Character(QChar(char16_t(code)));
        m_skip = m_state.unicodeSkip;
    } else if (word == QLatin1String("uc")) {
        m_state.unicodeSkip = std::clamp(param, 0, 16);
    } else if (word == QLatin1String("ansicpg") && param > 0) {
        m_ansiCodePage = param;
    } else if (word == QLatin1String("mac")) {
        m_ansiCodePage = 10000;
    } else if (word == QLatin1String("pc")) {
        m_ansiCodePage = 437;
    } else if (word == QLatin1String("pca")) {
        m_ansiCodePage = 850;
    } else if (word == QLatin1String("deff") && hasParam) {
        m_defaultFont = param;
    } else if (m_state.dest == Dest::FontTable) {
        if (word == QLatin1String("f") && hasParam) {
            // A new \fN commits the previous entry in case its ";" was missing.
            CommitFont();
            m_fontIndex = param;
            m_fontCharset = -1;
        } else if (word == QLatin1String("fcharset")) {
            m_fontCharset = param;
        }
    } else if (m_state.dest == Dest::ColorTable) {
        // \redN, \greenN and \blueN set components clamped to 0 to 255; an entry gets a colour
        // only when at least one of them was given.
        int *component = word == QLatin1String("red") ? &m_red
            : word == QLatin1String("green")          ? &m_green
            : word == QLatin1String("blue")           ? &m_blue
                                                      : nullptr;
        if (component) {
            *component = std::clamp(param, 0, 255);
            m_colorSet = true;
        }
    } else {
        TextWord(word, hasParam, param);
    }
}

// Applies a control word of the text destination to the current group's State; flag words read a
// missing parameter as on and 0 as off, so \b sets bold and \b0 clears it.
void Reader::TextWord(const QString &word, bool hasParam, int param)
{
    const bool on = !hasParam || param != 0;
    State &s = m_state;
    if (word == QLatin1String("par") || word == QLatin1String("row") || word == QLatin1String("page")) {
        Paragraph();
    } else if (const auto it = CharacterWords().constFind(word); it != CharacterWords().constEnd()) {
        Character(QChar(*it));
    } else if (word == QLatin1String("pard")) {
        s.align = Qt::AlignLeft;
    } else if (word == QLatin1String("ql")) {
        s.align = Qt::AlignLeft;
    } else if (word == QLatin1String("qr")) {
        s.align = Qt::AlignRight;
    } else if (word == QLatin1String("qc")) {
        s.align = Qt::AlignHCenter;
    } else if (word == QLatin1String("qj")) {
        s.align = Qt::AlignJustify;
    } else if (word == QLatin1String("plain")) {
        s.PlainCharacter();
    } else if (word == QLatin1String("b")) {
        s.bold = on;
    } else if (word == QLatin1String("i")) {
        s.italic = on;
    } else if (word == QLatin1String("strike") || word == QLatin1String("striked")) {
        s.strike = on;
    } else if (word == QLatin1String("ulnone")) {
        s.underline = false;
    } else if (IsUnderlineWord(word)) {
        s.underline = on;
    } else if (word == QLatin1String("f") && hasParam) {
        s.font = param;
    } else if (word == QLatin1String("fs") && param > 0) {
        s.halfPoints = std::min(param, kMaxHalfPoints);
    } else if (word == QLatin1String("cf") && param >= 0) {
        s.color = param;
    }
    // Any other control word is a property this reader does not keep.
}

// Routes one decoded character by destination: text is buffered, font names are collected up to
// ";", a ";" in the colour table closes an entry, and skipped groups drop it.
void Reader::Character(QChar c)
{
    switch (m_state.dest) {
    case Dest::Text:
        // Paragraphs come from \par only; other control characters have no
        // place in the text.
        if (c.unicode() >= 32 || c == QLatin1Char('\t'))
            m_text.AddChar(c);
        break;
    case Dest::FontTable:
        if (c == QLatin1Char(';'))
            CommitFont();
        else
            m_fontName.AddChar(c);
        break;
    case Dest::ColorTable:
        if (c == QLatin1Char(';')) {
            // An entry without components is the automatic colour.
            m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
        }
        break;
    case Dest::Skip:
        break;
    }
}

// Text bytes decode with the current font's code page; font-table bytes use the entry's \fcharset,
// else \ansicpg, e.g. \fcharset204 gives 1251. Other destinations drop the byte.
void Reader::Byte(char b)
{
    if (m_state.dest == Dest::Text) {
        m_text.AddByte(b, CodePage(m_state.font));
    } else if (m_state.dest == Dest::FontTable) {
        const int cp = RtfCodePage::FromCharset(m_fontCharset);
        m_fontName.AddByte(b, cp > 0 ? cp : m_ansiCodePage);
    }
}

// Control characters have no form in the text the writer makes (and none in
// a font name): a reader that kept them would not read its own output back.
QString WithoutControls(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() < 32 && c != QLatin1Char('\t'); });
    return text;
}

void Reader::CommitFont()
{
    // Tabs and surrounding spaces are dropped as well; a font number already in the map keeps its
    // first name.
    const QString name = WithoutControls(m_fontName.Take()).remove(QLatin1Char('\t')).trimmed();
    if (m_fontIndex >= 0 && !m_fonts.contains(m_fontIndex))
        m_fonts.insert(m_fontIndex, FontEntry { name, m_fontCharset });
    m_fontIndex = -1;
}

void Reader::FlushText()
{
    if (m_text.IsEmpty())
        return;
    // \'00 and the like decode to control characters here.
    const QString text = WithoutControls(m_text.Take());
    if (text.isEmpty())
        return;
    // A \par opens its new block only once text follows, so a final \par adds no empty paragraph.
    if (m_pendingPar) {
        m_cursor.insertBlock(BlockFormat(), CharFormat());
        m_pendingPar = false;
    }
    m_cursor.setBlockFormat(BlockFormat());
    m_cursor.insertText(text, CharFormat());
}

// With a \par already pending, its block is inserted now, so "a\par\par b" gives "a", an empty
// block and "b"; the current block takes the current formats, which keeps an empty paragraph's
// font.
void Reader::Paragraph()
{
    FlushText();
    if (m_pendingPar)
        m_cursor.insertBlock(BlockFormat(), CharFormat());
    m_cursor.setBlockFormat(BlockFormat());
    m_cursor.setBlockCharFormat(CharFormat());
    m_pendingPar = true;
}

// A negative font index means the \deff font; a missing font, or a character set without its own
// code page, falls back to \ansicpg.
int Reader::CodePage(int fontIndex) const
{
    const auto it = m_fonts.constFind(fontIndex >= 0 ? fontIndex : m_defaultFont);
    if (it != m_fonts.constEnd()) {
        const int cp = RtfCodePage::FromCharset(it->charset);
        if (cp > 0)
            return cp;
    }
    return m_ansiCodePage;
}

QTextCharFormat Reader::CharFormat() const
{
    QTextCharFormat f;
    const auto font = m_fonts.constFind(m_state.font >= 0 ? m_state.font : m_defaultFont);
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        f.setFontFamilies(QStringList { font->name });
    f.setFontPointSize(m_state.halfPoints / 2.0);
    f.setFontWeight(m_state.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m_state.italic);
    f.setFontUnderline(m_state.underline);
    f.setFontStrikeOut(m_state.strike);
    if (m_state.color >= 0 && m_state.color < m_colors.size() && m_colors.at(m_state.color).isValid())
        f.setForeground(m_colors.at(m_state.color));
    return f;
}

QTextBlockFormat Reader::BlockFormat() const
{
    QTextBlockFormat f;
    f.setAlignment(m_state.align);
    return f;
}

// Plain text keeps its lines; CR LF and lone CR are line ends as well.
void LoadPlainText(const QString &text, QTextDocument *doc)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc->setPlainText(normalised);
}

} // namespace

namespace Rtf {

bool ToDocument(const QString &rtf, QTextDocument *doc)
{
    if (!doc)
        return false;
    qsizetype start = 0;
    // Leading whitespace is skipped only to find the {\rtf mark; plain text is loaded whole,
    // whitespace included.
    while (start < rtf.size() && rtf.at(start).isSpace())
        ++start;
    if (!QStringView(rtf).mid(start).startsWith(QLatin1String("{\\rtf"))) {
        LoadPlainText(rtf, doc);
        return true;
    }
    // Loading replaces the text; it is not an edit the user could undo.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    // clear() also runs with undo off, so undo cannot bring the old content back.
    doc->clear();
    Reader reader(rtf, doc);
    const bool complete = reader.Run(start);
    // The caller's undo setting is restored whether or not the RTF was read completely.
    doc->setUndoRedoEnabled(undo);
    return complete;
}

} // namespace Rtf
