#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include <functional>

// One change of a named property on several objects at once (the selected
// elements, or the template itself), as one undo step. Values go through the
// named property access, so the inspectors only say (name, value).
class TPropertyChangeCommand : public QUndoCommand
{
public:
    // Told which objects changed after every redo and undo.
    using Notify = std::function<void(const QList<QObject *> &changed, const QString &name)>;

    TPropertyChangeCommand(
        const QList<QObject *> &targets, const QString &name, const QVariant &value, Notify notify = {});

    // False when no target publishes the property or none would change.
    bool IsEffective() const { return !m_entries.isEmpty(); }
    const QString &PropertyName() const { return m_name; }

    void redo() override;
    void undo() override;

private:
    struct Entry
    {
        QPointer<QObject> target;
        QVariant before;
    };
    void notify();

    QList<Entry> m_entries;
    QString m_name;
    QVariant m_value;
    Notify m_notify;
};
