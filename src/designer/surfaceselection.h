#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// The controls selected on a design surface, in the order they were added.
// Every change is reported once; between BeginUpdate and EndUpdate (or while
// an UpdateGuard lives) the changes are gathered into one report at the end.
// Controls that are destroyed drop out by themselves.
class TSurfaceSelection
{
public:
    using Notify = std::function<void()>;

    void SetNotify(Notify notify) { m_notify = std::move(notify); }

    int Count() const;
    QWidget *Item(int index) const;
    QList<QWidget *> Items() const;
    bool Contains(const QWidget *control) const;
    int IndexOf(const QWidget *control) const;
    bool IsEmpty() const { return Count() == 0; }

    void Clear();
    void Add(QWidget *control); // no effect when already selected
    void Remove(const QWidget *control);
    void Delete(int index);
    void Replace(const QList<QWidget *> &controls);

    void BeginUpdate();
    void EndUpdate();

    class UpdateGuard
    {
    public:
        explicit UpdateGuard(TSurfaceSelection &selection)
            : m_selection(selection)
        {
            m_selection.BeginUpdate();
        }
        ~UpdateGuard() { m_selection.EndUpdate(); }
        UpdateGuard(const UpdateGuard &) = delete;
        UpdateGuard &operator=(const UpdateGuard &) = delete;

    private:
        TSurfaceSelection &m_selection;
    };

private:
    void prune() const;
    void changed();

    mutable QList<QPointer<QWidget>> m_items;
    Notify m_notify;
    int m_updateDepth = 0;
    bool m_pending = false;
};
