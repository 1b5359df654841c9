/*
 * Answers whether a watched object has a child with a given name, ignoring case, from counts of
 * case-folded child names rather than a scan of the children. An event filter on the watched
 * object adds and removes children. Each child's objectNameChanged connection moves its count when
 * the child is renamed. While any child's name holds a surrogate, Contains falls back to the scan.
 */
#include "designer/childnameindex.h"

#include <QChildEvent>
#include <QEvent>

namespace {

// Case folded code unit by code unit, as QString's case-insensitive
// comparison folds text without surrogates; a name with any surrogate gets no
// key (the caller compares those the slow way).
bool FoldedKey(const QString &name, QString *key)
{
    // On false the key is only partly written, so it must not be used.
    key->resize(name.size());
    QChar *out = key->data();
    for (const QChar c : name) {
        if (c.isSurrogate())
            return false;
        *out++ = c.toCaseFolded();
    }
    return true;
}

} // namespace

TChildNameIndex::TChildNameIndex(QObject *watched)
    : m_watched(watched)
{
    if (!watched)
        return;
    watched->installEventFilter(this);
    for (QObject *child : watched->children())
        add(child);
}

bool TChildNameIndex::Contains(const QString &name) const
{
    if (!m_watched || name.isEmpty())
        return false;
    QString key;
    // A surrogate in the asked name, or in any child's name, sends the lookup to the scan below,
    // since such names have no counted key.
    if (FoldedKey(name, &key) && m_irregular == 0)
        return m_counts.value(key) > 0;
    for (const QObject *child : m_watched->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TChildNameIndex::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched) {
        if (event->type() == QEvent::ChildAdded)
            add(static_cast<QChildEvent *>(event)->child());
        else if (event->type() == QEvent::ChildRemoved)
            remove(static_cast<QChildEvent *>(event)->child());
    }
    return QObject::eventFilter(watched, event);
}

void TChildNameIndex::add(QObject *child)
{
    if (!child || child == this || m_children.contains(child))
        return;
    // The child is inserted before setName runs, because setName ignores children not in the map.
    // The rename connection also catches a name set after ChildAdded arrives.
    m_children.insert(child, TChild());
    setName(child, child->objectName());
    m_children[child].renames = connect(child, &QObject::objectNameChanged, this,
        [this, child](const QString &name) { setName(child, name); });
}

void TChildNameIndex::remove(const QObject *child)
{
    const auto it = m_children.constFind(child);
    if (it == m_children.cend())
        return;
    disconnect(it->renames);
    setName(child, QString());
    m_children.remove(child);
}

void TChildNameIndex::setName(const QObject *child, const QString &name)
{
    const auto it = m_children.find(child);
    if (it == m_children.end())
        return;
    // No folded name holds a surrogate, so one alone marks an irregular name.
    static const QString irregular(QChar(0xD800));
    QString &key = it->key;
    // The old key is taken back first. Example: "Edit1" and "EDIT1" share the key "edit1" with
    // count 2, and renaming one of them leaves 1.
    if (key == irregular)
        --m_irregular;
    else if (!key.isEmpty() && --m_counts[key] <= 0)
        m_counts.remove(key);
    key.clear();
    if (name.isEmpty())
        return;
    QString folded;
    if (FoldedKey(name, &folded)) {
        ++m_counts[folded];
        key = folded;
    } else {
        ++m_irregular;
        key = irregular;
    }
}
