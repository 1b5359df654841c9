#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

// The recent-files list of the "Файл" menu: at most five full paths, newest
// first. Its text form (one path a line, CR LF between) is what the settings
// keep. Empty names are never listed.
class TMRUFileList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxEntries = 5;

    explicit TMRUFileList(QObject *parent = nullptr);

    const QStringList &Items() const { return items; }
    // Puts the path on top (moving it when listed), dropping the oldest beyond five.
    void Add(const QString &path);
    void Remove(const QString &path);
    void Clear();

    QString Text() const;
    void SetText(const QString &text);

    // Shows the entries in the menu just before the action `before`, with a
    // separator after them while there are entries.
    void AttachToMenu(QMenu *menu, QAction *before);

Q_SIGNALS:
    // An entry was chosen in the menu.
    void FileChosen(const QString &path);
    void Changed();

private:
    void Rebuild();
    static bool SamePath(const QString &a, const QString &b);

    QStringList items;
    QMenu *menu = nullptr;
    QAction *before = nullptr;
    QList<QAction *> shown;
};
