#include "designer/propertycommand.h"

#include "core/propertyaccess.h"

#include <QWidget>

namespace {
// What a changed value looks like shows at once, not at the next repaint
// something else asks for (a property object, such as a link list, is
// shown by the element that holds it).
void Repaint(QObject *target)
{
    for (QObject *o = target; o; o = o->parent()) {
        if (auto *widget = qobject_cast<QWidget *>(o)) {
            widget->update();
            return;
        }
    }
}
} // namespace

TPropertyChangeCommand::TPropertyChangeCommand(
    const QList<QObject *> &targets, const QString &name, const QVariant &value, Notify notify)
    : QUndoCommand(QStringLiteral("изменение свойства %1").arg(name))
    , m_name(name)
    , m_value(value)
    , m_notify(std::move(notify))
{
    for (QObject *target : targets) {
        if (!target || !PropertyAccess::HasProperty(target, name))
            continue;
        const QVariant before = PropertyAccess::ReadProperty(target, name);
        if (before == value)
            continue;
        m_entries.append({ target, before });
    }
}

void TPropertyChangeCommand::redo()
{
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.target) {
            PropertyAccess::WriteProperty(entry.target, m_name, m_value);
            Repaint(entry.target);
        }
    }
    notify();
}

void TPropertyChangeCommand::undo()
{
    // Last first, so targets that depend on each other unwind in order.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).target) {
            PropertyAccess::WriteProperty(m_entries.at(i).target, m_name, m_entries.at(i).before);
            Repaint(m_entries.at(i).target);
        }
    }
    notify();
}

void TPropertyChangeCommand::notify()
{
    if (!m_notify)
        return;
    QList<QObject *> changed;
    for (const Entry &entry : std::as_const(m_entries))
        if (entry.target)
            changed.append(entry.target);
    m_notify(changed, m_name);
}
