#pragma once

#include "elements/rtfcodepage.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <utility>

// Pieces of the RTF reader: the group state and the control word tables.
namespace Rtf::Detail {

// Groups deeper than this are not a real document; reading stops there so a
// hostile text cannot make the state stack grow without bound.
inline constexpr int kMaxDepth = 4096;
inline constexpr int kMaxHalfPoints = 3276; // 1638 points, the rich-edit limit
inline constexpr int kDefaultHalfPoints = 24;

enum class Dest { Text, FontTable, ColorTable, Skip };

bool IsAsciiLetter(char16_t c);
bool IsAsciiDigit(QChar c);
bool IsHexDigit(QChar c);

// Destinations whose content is not document text; \* marks the others.
const QSet<QString> &SkippedDestinations();
// Control words that stand for one character.
const QHash<QString, char16_t> &CharacterWords();
// \ul and its variants (\uld, \ulw, ...), not \ulnone or the colour \ulc.
bool IsUnderlineWord(const QString &word);

// Everything a group saves and a closing brace restores.
struct State
{
    Dest dest = Dest::Text;
    int font = -1; // -1: the document's default font (\deff)
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    Qt::Alignment align = Qt::AlignLeft;
    int unicodeSkip = 1; // \ucN: fallback characters after \uN

    void PlainCharacter()
    {
        font = -1;
        halfPoints = kDefaultHalfPoints;
        bold = italic = underline = strike = false;
        color = 0;
    }
};

struct FontEntry
{
    QString name;
    int charset = -1;
};

// Text collected between two control words: bytes of \'xx escapes are kept
// until a character of another kind arrives, so that multi-byte code pages
// decode whole.
class PendingText
{
public:
    void AddByte(char b, int codePage)
    {
        if (!m_bytes.isEmpty() && codePage != m_codePage)
            FlushBytes();
        m_codePage = codePage;
        m_bytes += b;
    }
    void AddChar(QChar c)
    {
        FlushBytes();
        m_text += c;
    }
    bool IsEmpty() const { return m_text.isEmpty() && m_bytes.isEmpty(); }
    QString Take()
    {
        FlushBytes();
        return std::exchange(m_text, QString());
    }

private:
    void FlushBytes()
    {
        m_text += RtfCodePage::Decode(m_bytes, m_codePage);
        m_bytes.clear();
    }

    QString m_text;
    QByteArray m_bytes;
    int m_codePage = 0;
};

} // namespace Rtf::Detail
