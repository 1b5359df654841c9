/*
 * Keeps the selected controls as guarded pointers and drops destroyed ones (prune) before every
 * query and change, so counts and indices only ever refer to live controls. Each mutator calls
 * changed() only when the list really changed. changed() either calls the notify callback at once
 * or, while an update is open, sets a pending flag that the outermost EndUpdate turns into a
 * single callback.
 */
#include "designer/surfaceselection.h"

void TSurfaceSelection::prune() const
{
    // Runs from const methods, which is why m_items is mutable; a QPointer turns null once its
    // widget is destroyed.
    m_items.removeIf([](const QPointer<QWidget> &p) { return p.isNull(); });
}

int TSurfaceSelection::Count() const
{
    prune();
    return static_cast<int>(m_items.size());
}

QWidget *TSurfaceSelection::Item(int index) const
{
    prune();
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index);
}

QList<QWidget *> TSurfaceSelection::Items() const
{
    prune();
    QList<QWidget *> result;
    result.reserve(m_items.size());
    for (const QPointer<QWidget> &p : m_items)
        result.append(p.data());
    return result;
}

bool TSurfaceSelection::Contains(const QWidget *control) const
{
    return IndexOf(control) >= 0;
}

int TSurfaceSelection::IndexOf(const QWidget *control) const
{
    // A null control never matches and costs no prune.
    if (!control)
        return -1;
    prune();
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i) == control)
            return static_cast<int>(i);
    return -1;
}

void TSurfaceSelection::Clear()
{
    prune();
    if (m_items.isEmpty())
        return;
    m_items.clear();
    changed();
}

void TSurfaceSelection::Add(QWidget *control)
{
    if (!control || Contains(control))
        return;
    m_items.append(control);
    changed();
}

void TSurfaceSelection::Remove(const QWidget *control)
{
    const int index = IndexOf(control);
    if (index >= 0)
        Delete(index);
}

void TSurfaceSelection::Delete(int index)
{
    prune();
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    changed();
}

void TSurfaceSelection::Replace(const QList<QWidget *> &controls)
{
    QList<QPointer<QWidget>> next;
    // Nulls and repeats are dropped with the first occurrence kept, so {a, b, a, null} becomes {a,
    // b}.
    for (QWidget *c : controls)
        if (c && !next.contains(c))
            next.append(c);
    prune();
    // The same controls in a different order count as a change.
    if (next == m_items)
        return;
    m_items = next;
    changed();
}

void TSurfaceSelection::BeginUpdate()
{
    ++m_updateDepth;
}

void TSurfaceSelection::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the depth never goes below zero.
    if (m_updateDepth == 0)
        return;
    // Begin, Begin, Add, End, End gives one callback, at the last End.
    if (--m_updateDepth == 0 && m_pending) {
        m_pending = false;
        if (m_notify)
            m_notify();
    }
}

void TSurfaceSelection::changed()
{
    if (m_updateDepth > 0) {
        m_pending = true;
        return;
    }
    if (m_notify)
        m_notify();
}
