#include "formula/text.h"

bool TText::IsValidName(const QString &name)
{
    return !name.contains(QLatin1Char(';')) && !name.contains(QLatin1Char('='));
}

QString TText::NormalName(const QString &name)
{
    return name.toUpper();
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
    if (!IsValidName(name))
        return 0;
    return m_slots.value(NormalName(name), 0);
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
    const QString key = NormalName(name);
    const auto found = m_slots.constFind(key);
    if (found != m_slots.constEnd()) {
        m_values[*found] = value;
        return;
    }
    const int slot = ++m_count;
    if (slot >= m_values.size())
        m_values.resize(m_values.size() + 10);
    m_slots.insert(key, slot);
    m_order.insert(slot, key);
    m_values[slot] = value;
}

void TText::Remove(const QString &name)
{
    const int slot = SlotOf(name);
    if (slot <= 0)
        return;
    m_values[slot].clear();
    m_slots.remove(m_order.value(slot));
    m_order.remove(slot);
    // The count follows the last entry left, so the slot of a removed
    // last-defined variable is handed out again; with no entry left it stays.
    if (!m_order.isEmpty())
        m_count = m_order.lastKey();
}

void TText::LoadFromText(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        SetValue(line.left(eq), line.mid(eq + 1));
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
