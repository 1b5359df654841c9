#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// The names the children of one object carry, ignoring case, kept current as
// children come and go and are renamed: asking whether a name is taken costs
// no scan of the children (a page of a thousand elements asked once per
// element read made opening a file quadratic).
class TChildNameIndex : public QObject
{
public:
    explicit TChildNameIndex(QObject *watched);

    bool Watches(const QObject *object) const { return m_watched == object; }
    // Whether a child's name equals name ignoring case (the object's own name
    // is not a child's).
    bool Contains(const QString &name) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void add(QObject *child);
    void remove(const QObject *child);
    void setName(const QObject *child, const QString &name);

    struct TChild
    {
        QString key; // of its name; empty for none
        QMetaObject::Connection renames;
    };

    QPointer<QObject> m_watched;
    QHash<const QObject *, TChild> m_children;
    QHash<QString, int> m_counts; // key -> children carrying it
    int m_irregular = 0; // children whose names have surrogates
};
