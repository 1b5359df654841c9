/*
 * Keeps the recent-file paths newest first, capped at MaxEntries, and mirrors them into a menu
 * once AttachToMenu is called. Each change goes through Rebuild, which replaces the menu actions
 * and emits Changed.
 */
#include "app/mrufilelist.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <algorithm>

TMRUFileList::TMRUFileList(QObject *parent)
    : QObject(parent)
{
}

// Case-insensitive on Windows and exact elsewhere; Add, Remove and SetText use it to find
// duplicates.
bool TMRUFileList::SamePath(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void TMRUFileList::Add(const QString &path)
{
    if (path.trimmed().isEmpty())
        return;
    // Every earlier spelling of the path is dropped before prepending, so re-adding moves it to
    // the top instead of listing it twice.
    items.removeIf([&](const QString &item) { return SamePath(item, path); });
    items.prepend(path);
    while (items.size() > MaxEntries)
        items.removeLast();
    Rebuild();
}

void TMRUFileList::Remove(const QString &path)
{
    // removeIf returns the count removed; when nothing matched, the menu is left alone and Changed
    // is not emitted.
    if (items.removeIf([&](const QString &item) { return SamePath(item, path); }) > 0)
        Rebuild();
}

void TMRUFileList::Clear()
{
    items.clear();
    Rebuild();
}

QString TMRUFileList::Text() const
{
    return items.join(QStringLiteral("\r\n"));
}

void TMRUFileList::SetText(const QString &text)
{
    items.clear();
    QString normalized = text;
    // CR LF is replaced first and lone CR after it, so both line ends become single LFs without
    // producing blank lines.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : normalized.split(QLatin1Char('\n'))) {
        // Lines are kept untrimmed; only blank ones are skipped.
        if (line.trimmed().isEmpty())
            continue;
        if (std::any_of(
                items.cbegin(), items.cend(), [&](const QString &item) { return SamePath(item, line); }))
            continue;
        items.append(line);
        if (items.size() == MaxEntries)
            break;
    }
    Rebuild();
}

void TMRUFileList::AttachToMenu(QMenu *target, QAction *beforeAction)
{
    menu = target;
    before = beforeAction;
    Rebuild();
}

void TMRUFileList::Rebuild()
{
    if (menu) {
        // Deleting the previous actions also takes them out of the menu before the new ones go in.
        qDeleteAll(shown);
        shown.clear();
        for (int i = 0; i < items.size(); ++i) {
            const QString path = items.at(i);
            QString caption = QDir::toNativeSeparators(path);
            // Doubling & keeps it literal in the caption, since a single & marks a mnemonic, as
            // the entry number does in "&1".
            caption.replace(QLatin1Char('&'), QLatin1String("&&"));
            auto *action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption), menu);
            action->setObjectName(QStringLiteral("MRUFile%1").arg(i + 1));
            action->setData(path);
            // The path is captured by value, so the action reports the path it was built for even
            // after the items change.
            connect(action, &QAction::triggered, this, [this, path]() { Q_EMIT FileChosen(path); });
            menu->insertAction(before, action);
            shown.append(action);
        }
        if (!items.isEmpty()) {
            auto *separator = new QAction(menu);
            separator->setSeparator(true);
            menu->insertAction(before, separator);
            shown.append(separator);
        }
    }
    // Changed is emitted even when no menu is attached.
    Q_EMIT Changed();
}
