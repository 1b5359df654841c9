/*
 * Keeps formula variables in three structures that SetValue and Remove keep in step: a hash from
 * upper-cased name to slot, an ordered map from slot back to name, and a vector of values indexed
 * by slot. Lookups go through find, which skips case conversion for plain ASCII names because the
 * hash and equality functors fold Latin case themselves, while other names are upper-cased first.
 * Names holding ";" or "=" are refused on write and never found on read.
 */
#include "formula/text.h"

bool TText::IsValidName(const QString &name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char(';') || c == QLatin1Char('='))
            return false;
    }
    return true;
}

QString TText::NormalName(const QString &name)
{
    // Names are looked up on every use: spare the full Unicode mapping (and a
    // copy) for the usual upper-case Latin names.
    bool ascii = true;
    bool hasLower = false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 128) {
            ascii = false;
            break;
        }
        if (u >= 'a' && u <= 'z')
            hasLower = true;
    }
    // Any character from 128 up, Cyrillic for instance, needs the full Unicode upper-casing.
    if (!ascii)
        return name.toUpper();
    // An ASCII name that is already upper-case is returned as it is, with no new string built.
    if (!hasLower)
        return name;
    QString upper = name;
    for (QChar &c : upper) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    }
    return upper;
}

namespace {

inline char16_t latinUpper(char16_t u)
{
    return (u >= 'a' && u <= 'z') ? char16_t(u - 32) : u;
}

// 0: a name that cannot be stored, 1: plain ASCII, 2: other characters.
int classify(const QString &name)
{
    int kind = 1;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == ';' || u == '=')
            return 0;
        if (u >= 128)
            kind = 2;
    }
    return kind;
}

} // namespace

// Same FNV-1a walk as NameHash, except that each unit is Latin-upper-cased first. That way "abc"
// and "ABC" hash alike and meet the stored upper-cased key.
size_t TText::KeyHash::operator()(const QString &key) const noexcept
{
    quint64 h = 1469598103934665603ull;
    for (const QChar c : key) {
        h ^= latinUpper(c.unicode());
        h *= 1099511628211ull;
    }
    return size_t(h);
}

bool TText::KeyEqual::operator()(const QString &a, const QString &b) const noexcept
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (latinUpper(a.at(i).unicode()) != latinUpper(b.at(i).unicode()))
            return false;
    }
    return true;
}

TText::SlotMap::const_iterator TText::find(const QString &name) const
{
    // Case 1 can look up the raw name because KeyHash and KeyEqual fold Latin letters. Case 2
    // names may hold lower-case Cyrillic, which the functors do not fold, so they are normalised
    // first.
    switch (classify(name)) {
    case 0:
        return m_slots.end();
    case 1:
        return m_slots.find(name);
    default:
        return m_slots.find(NormalName(name));
    }
}

void TText::Clear()
{
    m_slots.clear();
    m_order.clear();
    m_values.clear();
    m_count = 0;
}

int TText::SlotOf(const QString &name) const
{
    const auto found = find(name);
    // Slots start at 1, so 0 can stand for a variable that is not defined.
    return found == m_slots.end() ? 0 : found->second;
}

bool TText::Exists(const QString &name) const
{
    return SlotOf(name) > 0;
}

QString TText::GetValue(const QString &name) const
{
    const int slot = SlotOf(name);
    return slot > 0 ? m_values.at(slot) : QString();
}

void TText::SetValue(const QString &name, const QString &value)
{
    if (!IsValidName(name))
        return;
    // A name that is already defined keeps its slot; only its value changes.
    const auto found = find(name);
    if (found != m_slots.end()) {
        m_values[found->second] = value;
        return;
    }
    const QString key = NormalName(name);
    const int slot = ++m_count;
    // The vector grows ten entries at a time. Slot 1 grows it from 0 to 10 entries, and slot 10
    // grows it to 20.
    if (slot >= m_values.size())
        m_values.resize(m_values.size() + 10);
    m_slots.emplace(key, slot);
    m_order.insert(slot, key);
    m_values[slot] = value;
}

void TText::Remove(const QString &name)
{
    const int slot = SlotOf(name);
    if (slot <= 0)
        return;
    m_values[slot].clear();
    m_slots.erase(m_order.value(slot));
    m_order.remove(slot);
    // The count follows the last entry left, so the slot of a removed
    // last-defined variable is handed out again; with no entry left it stays.
    if (!m_order.isEmpty())
        m_count = m_order.lastKey();
}

void TText::LoadFromText(const QString &text)
{
    // Lines end at CR LF, LF or a lone CR.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QStringView line = QStringView(text).mid(start, end - start);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line with no "=" is skipped, and a name holding ";" is dropped by SetValue. Example:
        // "A=1=2" stores "1=2" under A.
        if (eq >= 0)
            SetValue(line.left(eq).toString(), line.mid(eq + 1).toString());
        // An LF right after a CR ends the same line. So "A=1\r\nB=2" gives two lines, with no
        // empty line between them.
        if (end + 1 < text.size() && text.at(end) == QLatin1Char('\r')
            && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
}

QStringList TText::Names() const
{
    return m_order.values();
}

QString TText::IndexText() const
{
    QString index;
    for (auto it = m_order.cbegin(); it != m_order.cend(); ++it)
        index += QLatin1Char(';') + it.value() + QLatin1Char('=') + QString::number(it.key());
    return index;
}
