/*
 * Builds every main-window action in one pass, each parented to the given owner so they go with
 * it. Make gives an action its object name, caption, optional hint and shortcut, and the picture
 * ToolIcon finds under that name. The element tools come from the element registry, sorted by tool
 * tag, and join one exclusive group behind the cursor tool. Last, every action that Pending lists
 * is disabled, so whoever enables them has to do so after CreateMainActions returns.
 */
#include "app/mainactions.h"

#include "app/toolicons.h"
#include "elements/elementregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include <algorithm>

namespace {

// A null hint leaves the tooltip unset and an empty shortcut sets none, so callers may pass only a
// name and a caption.
QAction *Make(QObject *owner, const char *name, const char *caption, const char *hint = nullptr,
    const QKeySequence &shortcut = {})
{
    auto *action = new QAction(QString::fromUtf8(caption), owner);
    action->setObjectName(QLatin1String(name));
    if (hint)
        action->setToolTip(QString::fromUtf8(hint));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // The picture is looked up by object name, so renaming an action changes which icon it gets; a
    // null icon leaves the action without one.
    const QIcon icon = ToolIcon(QLatin1String(name));
    if (!icon.isNull())
        action->setIcon(icon);
    return action;
}

// Captions of the element tools that have one; the others show only their picture.
const char *ToolCaption(int tag)
{
    // Any tag without a case gives nullptr, which the tool loop turns into an empty caption and an
    // empty icon text.
    switch (tag) {
    case 130:
        return "Календарь";
    case 140:
        return "Выпадающий список";
    case 150:
        return "Флажок";
    case 170:
        return "Линия";
    default:
        return nullptr;
    }
}

} // namespace

TMainActions CreateMainActions(QObject *owner)
{
    TMainActions a;
    a.acNew = Make(owner, "acNew", "Новый", "Новый шаблон", QKeySequence(Qt::CTRL | Qt::Key_N));
    a.acAddList = Make(owner, "acAddList", "Добавить лист", "Добавить лист");
    a.acDeleteList = Make(owner, "acDeleteList", "Удалить лист", "Удалить лист");
    a.acOpen = Make(owner, "acOpen", "Открыть шаблон", "Открыть шаблон", QKeySequence(Qt::CTRL | Qt::Key_O));
    a.acSave
        = Make(owner, "acSave", "Сохранить шаблон", "Сохранить шаблон", QKeySequence(Qt::CTRL | Qt::Key_S));
    a.acSaveAs = Make(owner, "acSaveAs", "Сохранить как ...", "Сохранить шаблон как");
    a.acExit = Make(owner, "acExit", "Выход", "Выход");

    a.acUndo = Make(owner, "acUndo", "Отменить", "Отменить", QKeySequence::Undo);
    a.acRedo = Make(owner, "acRedo", "Повторить", "Повторить");
    a.acRedo->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    a.mmNext = Make(owner, "mmNext", "Следующий", "Следующий элемент", QKeySequence(Qt::Key_F2));
    a.mmPrevious = Make(owner, "mmPrevious", "Предыдущий", "Предыдущий элемент", QKeySequence(Qt::Key_F3));
    a.AcCut = Make(owner, "AcCut", "Вырезать", "Вырезать элемент", QKeySequence::Cut);
    a.acCopy = Make(owner, "acCopy", "Копировать", "Копировать элемент", QKeySequence::Copy);
    a.acPaste = Make(owner, "acPaste", "Вставить", "Вставить элемент", QKeySequence::Paste);
    a.acDelete = Make(owner, "acDelete", "Удалить", "Удалить элемент", QKeySequence::Delete);
    a.acSelectAll
        = Make(owner, "acSelectAll", "Выделить все ", "Выделить все элементы", QKeySequence::SelectAll);
    a.acAlign = Make(owner, "acAlign", "Выравнивание", "Выровнять элементы");
    a.acSnapToGrid
        = Make(owner, "acSnapToGrid", "Выровнять по сетке", "Выровнять элементы по контурной сетке");
    a.acBringToFront
        = Make(owner, "acBringToFront", "Поместить на передний план", "Поместить на передний план");
    a.acSendToBack = Make(owner, "acSendToBack", "Поместить на задний план", "Поместить на задний план");
    a.acLock = Make(owner, "acLock", "Блокировка", "Заблокировать элемент");
    a.acLock->setCheckable(true);
    a.mmOrder = Make(owner, "mmOrder", "Порядок элементов...", "Порядок создания элементов");
    a.tbProperty = Make(owner, "tbProperty", "Панель свойств", "Панель свойств", QKeySequence(Qt::Key_F11));

    a.acPageSetup = Make(owner, "acPageSetup", "Параметры страницы...", "Параметры страницы");
    a.ConturGridAction = Make(owner, "ConturGridAction", "Контурная сетка",
        "показать/спраятать контурную сетку", QKeySequence(Qt::CTRL | Qt::Key_G));
    a.ConturGridAction->setCheckable(true);
    a.ConturGridAction->setChecked(true);

    a.HelpClick = Make(owner, "HelpClick", "Справка", "Справка", QKeySequence(Qt::Key_F1));
    a.acAbout = Make(owner, "acAbout", "О программе ...", "О программе");

    // Exclusive: checking one tool unchecks the one checked before, so at most one tool is armed
    // at a time.
    a.elementTools = new QActionGroup(owner);
    a.elementTools->setObjectName(QStringLiteral("ElementTools"));
    a.elementTools->setExclusive(true);
    a.tbCursor = Make(owner, "tbCursor", "Курсор", "Курсор");
    a.tbCursor->setData(10);
    a.elementToolActions.append(a.tbCursor);

    QList<const ElementRegistry::ElementClass *> kinds;
    for (const ElementRegistry::ElementClass &c : ElementRegistry::Classes()) {
        if (c.toolTag > 0)
            kinds.append(&c);
    }
    // Bar order follows the tag, not registry order: tags 150 and 130 come out as 130, then 150.
    std::sort(kinds.begin(), kinds.end(), [](auto *x, auto *y) { return x->toolTag < y->toolTag; });
    for (const ElementRegistry::ElementClass *c : kinds) {
        // The name drops the first three characters of the class name, so a class "XYZEdit" would
        // give the tool "tbEditComp".
        const QString name = QStringLiteral("tb%1Comp").arg(QString::fromLatin1(c->className).mid(3));
        const char *caption = ToolCaption(c->toolTag);
        // The Latin-1 buffer lives until the end of this statement, which is long enough for Make
        // to copy it into the object name.
        QAction *tool = Make(owner, name.toLatin1().constData(), caption ? caption : "", c->toolHint);
        // An empty icon text is what the tool bar code tests when it gives a button its hint as
        // accessible name.
        if (!caption)
            tool->setIconText(QString());
        tool->setData(c->toolTag);
        // A hidden kind still gets its action and its place in the group; it is only not shown.
        tool->setVisible(!c->toolHidden);
        a.elementToolActions.append(tool);
    }
    for (QAction *tool : std::as_const(a.elementToolActions)) {
        tool->setCheckable(true);
        a.elementTools->addAction(tool);
    }
    // Checked after joining the group, so the group starts with the cursor as its checked tool.
    a.tbCursor->setChecked(true);

    // The actions left out of Pending (exit, help, about, the properties panel and the element
    // tools) stay enabled, because the window connects those itself.
    for (QAction *action : a.Pending())
        action->setEnabled(false);
    return a;
}

QList<QAction *> TMainActions::Pending() const
{
    return { acUndo, acRedo, acNew, acAddList, acDeleteList, acOpen, acSave, acSaveAs, mmNext, mmPrevious,
        AcCut, acCopy, acPaste, acDelete, acSelectAll, acAlign, acSnapToGrid, acBringToFront, acSendToBack,
        acLock, mmOrder, acPageSetup, ConturGridAction };
}
