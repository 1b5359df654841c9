#include "refdata/textkey.h"

namespace {

// Russian and Ukrainian letters in one alphabet; each takes the private-use
// code point at its position, so the order holds and no two letters meet.
constexpr char16_t kAlphabet[] = u"абвгґдеёєжзиіїйклмнопрстуфхцчшщъыьэюя";
constexpr char16_t kFirstWeight = 0xE000;

struct Weights
{
    char16_t table[0x0500 - 0x0400] = {};
    constexpr Weights()
    {
        for (int i = 0; kAlphabet[i]; ++i)
            table[kAlphabet[i] - 0x0400] = char16_t(kFirstWeight + i);
    }
};

constexpr Weights kWeights;

template <typename Out> void appendKey(QStringView text, Out &out)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.push_back(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
            if (QChar::requiresSurrogates(folded)) {
                out.push_back(QChar::highSurrogate(folded));
                out.push_back(QChar::lowSurrogate(folded));
            } else {
                out.push_back(char16_t(folded));
            }
            continue;
        }
        u = char16_t(QChar::toCaseFolded(char32_t(u)));
        if (u >= 0x0400 && u < 0x0500 && kWeights.table[u - 0x0400])
            u = kWeights.table[u - 0x0400];
        out.push_back(u);
    }
}

// Folding never lengthens the text, so the key is written in place.
struct StringOut
{
    QChar *at;
    void push_back(char16_t c) { *at++ = QChar(c); }
};

} // namespace

QString CaselessKey(QStringView text)
{
    QString key(text.size(), Qt::Uninitialized);
    StringOut out { key.data() };
    appendKey(text, out);
    key.truncate(out.at - key.constData());
    return key;
}

TCaselessKeyBuffer::TCaselessKeyBuffer(QStringView text)
{
    m_data.reserve(text.size());
    appendKey(text, m_data);
}
