/*
 * Connects the window's element and format actions to the design surface of whichever page editor
 * is current, and keeps their enabled, checked and text states in step with the selection, the
 * clipboard and the undo history. The constructor wires every action, the grid size box and the
 * element list once; after that UpdateActions recomputes all states whenever the window emits its
 * update signal. Each command looks the editor up again through the document, so it follows page
 * switches without holding an editor pointer. The alignment and order dialogs are held as
 * replaceable function objects, and each edit goes to the template's undo stack.
 */
#include "app/elementcommands.h"

#include "app/gridsizecommand.h"
#include "app/helphook.h"
#include "app/mainwindow.h"
#include "app/pagecommands.h"
#include "designer/aligndialog.h"
#include "designer/designsurface.h"
#include "designer/orderform.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QUndoStack>

namespace {
// All three lock flags together. acLockExecute sets either these or 0, while UpdateActions reads
// only NoMove to decide whether an element counts as locked.
constexpr int LockAll = SurfaceLock::NoMove | SurfaceLock::NoResize | SurfaceLock::NoDelete;
// Help topic handed to HelpHook when the order dialog calls its help callback.
constexpr int OrderHelpTopic = 4;
} // namespace

TElementCommands::TElementCommands(TfrmTemplate &window, TPageCommands &pages)
    : QObject(&window)
    , m_window(window)
    , m_pages(pages)
{
    setObjectName(QStringLiteral("ElementCommands"));
    // Default alignment dialog, parented to the main window; SetAlignmentAsker can replace it.
    m_askAlignment = [this](int *h, int *v) { return AskAlignment(&m_window, h, v); };
    // Default order dialog, which rearranges the names in place; it has no parent widget.
    m_askOrder = [](QStringList &names) {
        return EditElementOrder(names, nullptr, [] { HelpHook(hcContext, OrderHelpTopic); });
    };

    TMainActions &a = window.Actions();
    // The clipboard, delete and undo keys belong to the page area: typed in
    // the property grid or the element list they edit the text there.
    for (QAction *action : { a.AcCut, a.acCopy, a.acPaste, a.acDelete, a.acSelectAll, a.acUndo, a.acRedo }) {
        // This shortcut context only takes effect because the action is also added to the page
        // control, so the key fires only while focus is inside the page area.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        window.PageControl()->addAction(action);
    }
    QUndoStack *stack = window.Doc().UndoStack();
    // Undo and redo go straight to the stack; only their texts and states pass through this
    // object.
    connect(a.acUndo, &QAction::triggered, stack, &QUndoStack::undo);
    connect(a.acRedo, &QAction::triggered, stack, &QUndoStack::redo);
    connect(a.AcCut, &QAction::triggered, this, &TElementCommands::AcCutExecute);
    connect(a.acCopy, &QAction::triggered, this, &TElementCommands::acCopyExecute);
    connect(a.acPaste, &QAction::triggered, this, &TElementCommands::acPasteExecute);
    connect(a.acDelete, &QAction::triggered, this, &TElementCommands::acDeleteExecute);
    connect(a.acSelectAll, &QAction::triggered, this, &TElementCommands::acSelectAllExecute);
    connect(a.acAlign, &QAction::triggered, this, &TElementCommands::acAlignExecute);
    connect(a.acSnapToGrid, &QAction::triggered, this, &TElementCommands::acSnapToGridExecute);
    connect(a.acBringToFront, &QAction::triggered, this, &TElementCommands::acBringToFrontExecute);
    connect(a.acSendToBack, &QAction::triggered, this, &TElementCommands::acSendToBackExecute);
    connect(a.acLock, &QAction::triggered, this, &TElementCommands::acLockExecute);
    connect(a.ConturGridAction, &QAction::triggered, this, &TElementCommands::ConturGridActionExecute);
    connect(a.mmNext, &QAction::triggered, this, &TElementCommands::mmNextClick);
    connect(a.mmPrevious, &QAction::triggered, this, &TElementCommands::mmPreviousClick);
    connect(a.mmOrder, &QAction::triggered, this, &TElementCommands::mmOrderClick);
    // These three stay enabled for good: UpdateActions never touches them.
    a.ConturGridAction->setEnabled(true);
    a.mmNext->setEnabled(true);
    a.mmPrevious->setEnabled(true);
    // The size box may be absent, and then the grid size changes only through ApplyGridSize.
    if (QSpinBox *size = window.GridSizeEdit()) {
        size->setEnabled(true);
        connect(size, &QSpinBox::valueChanged, this, &TElementCommands::seGridSizeChange);
    }
    // activated fires only for a user's pick, so mmNextClick and mmPreviousClick, which set the
    // index in code, call the handler themselves.
    connect(window.ElementList(), &QComboBox::activated, this, &TElementCommands::cbElemListChange);

    connect(&window, &TfrmTemplate::UpdateActions, this, &TElementCommands::UpdateActions);
    // Selection, clipboard content and history position all feed the enabled states, so each
    // change asks the window for an update.
    connect(&window, &TfrmTemplate::InspectedElementChanged, &window, &TfrmTemplate::RequestActionUpdate);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, &window, &TfrmTemplate::RequestActionUpdate);
    connect(stack, &QUndoStack::indexChanged, &window, &TfrmTemplate::RequestActionUpdate);
    // canUndo and canRedo also drive the actions directly, between full updates.
    connect(stack, &QUndoStack::canUndoChanged, a.acUndo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, a.acRedo, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, this, &TElementCommands::updateUndoTexts);
    connect(stack, &QUndoStack::redoTextChanged, this, &TElementCommands::updateUndoTexts);
    // Sets the initial states before any signal has arrived.
    UpdateActions();
}

TfrmTemplEditor *TElementCommands::editor() const
{
    return m_window.Doc().CurrentEditor();
}

bool TElementCommands::pageHasElements() const
{
    const TfrmTemplEditor *e = editor();
    // False with no current editor or an empty page.
    return e && e->Page()->ElementCount() > 0;
}

bool TElementCommands::usableSelection() const
{
    // At least one element: the page and the margin frame are not.
    const TfrmTemplEditor *e = editor();
    if (!e)
        return false;
    // The first real element found is enough; the page and the margin frame are skipped through
    // IsElement.
    for (QWidget *control : e->Surface()->Selection().Items())
        if (e->Surface()->IsElement(control))
            return true;
    return false;
}

// The menu items name the step they take, as their hints do: "Отменить: Перемещение".
void TElementCommands::updateUndoTexts()
{
    const TMainActions &a = m_window.Actions();
    const QUndoStack *stack = m_window.Doc().UndoStack();
    // step is taken by value so it can be capitalised in place, e.g. "перемещение" gives
    // "Отменить: Перемещение"; with nothing to undo, or no step text, the bare verb is used.
    const auto name = [](const QString &verb, bool can, QString step) {
        if (!can || step.isEmpty())
            return verb;
        step[0] = step.at(0).toUpper();
        return QStringLiteral("%1: %2").arg(verb, step);
    };
    const QString undo = name(QStringLiteral("Отменить"), stack->canUndo(), stack->undoText());
    const QString redo = name(QStringLiteral("Повторить"), stack->canRedo(), stack->redoText());
    // A "&" of a name is no mnemonic.
    a.acUndo->setText(QString(undo).replace(QLatin1Char('&'), QStringLiteral("&&")));
    a.acRedo->setText(QString(redo).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // Tooltips show no mnemonics, so they take the unescaped text.
    a.acUndo->setToolTip(undo);
    a.acRedo->setToolTip(redo);
}

void TElementCommands::UpdateActions()
{
    TMainActions &a = m_window.Actions();
    TfrmTemplEditor *e = editor();
    TDesignSurface *surface = e ? e->Surface() : nullptr;
    const QUndoStack *stack = m_window.Doc().UndoStack();
    a.acUndo->setEnabled(stack->canUndo());
    a.acRedo->setEnabled(stack->canRedo());
    updateUndoTexts();

    const bool elements = pageHasElements();
    // usable implies elements, which implies an editor, so surface is non-null wherever usable is
    // true.
    const bool usable = elements && usableSelection();
    a.AcCut->setEnabled(surface && surface->CanCut());
    a.acCopy->setEnabled(surface && surface->CanCopy());
    a.acPaste->setEnabled(surface && surface->CanPaste());
    a.acDelete->setEnabled(elements);
    a.acSelectAll->setEnabled(elements);
    a.acAlign->setEnabled(elements);
    // Snapping is offered only while the contour grid is switched on.
    a.acSnapToGrid->setEnabled(elements && a.ConturGridAction->isChecked());
    a.acBringToFront->setEnabled(usable);
    a.acSendToBack->setEnabled(usable);
    a.acLock->setEnabled(usable);
    a.mmOrder->setEnabled(elements);

    // The checked state follows the first selected element's NoMove flag, the same rule
    // acLockExecute applies. A checked button therefore means a click will unlock.
    bool locked = false;
    if (usable) {
        for (QWidget *control : surface->Selection().Items()) {
            if (surface->IsElement(control)) {
                locked = surface->LockFlags(control) & SurfaceLock::NoMove;
                break;
            }
        }
    }
    a.acLock->setChecked(locked);
    a.acLock->setToolTip(
        locked ? QStringLiteral("Разблокировать элемент") : QStringLiteral("Заблокировать элемент"));
}

void TElementCommands::AcCutExecute()
{
    if (TfrmTemplEditor *e = editor())
        e->CutSelection();
}

void TElementCommands::acCopyExecute()
{
    if (TfrmTemplEditor *e = editor())
        e->CopySelection();
    // What paste may take depends on what was copied, so the states are refreshed after copying.
    m_window.RequestActionUpdate();
}

void TElementCommands::acPasteExecute()
{
    if (TfrmTemplEditor *e = editor())
        e->PasteElements();
}

void TElementCommands::acDeleteExecute()
{
    if (TfrmTemplEditor *e = editor())
        e->DeleteSelection();
}

void TElementCommands::acSelectAllExecute()
{
    if (TfrmTemplEditor *e = editor())
        e->Surface()->SelectAll();
}

void TElementCommands::acAlignExecute()
{
    TfrmTemplEditor *e = editor();
    if (!e)
        return;
    // The asker fills both values; a cancel, or no asker at all, aligns nothing.
    int horizontal = 0;
    int vertical = 0;
    if (m_askAlignment && m_askAlignment(&horizontal, &vertical))
        e->Surface()->Align(horizontal, vertical);
}

void TElementCommands::acSnapToGridExecute()
{
    TfrmTemplEditor *e = editor();
    // Snaps only when the surface itself has snapping turned on.
    if (e && e->Surface()->SnapToGrid())
        e->Surface()->SnapSelectionToGrid();
}

void TElementCommands::acBringToFrontExecute()
{
    // usableSelection is true only with an editor, so editor() is non-null here.
    if (usableSelection())
        editor()->Surface()->BringToFront();
}

void TElementCommands::acSendToBackExecute()
{
    if (usableSelection())
        editor()->Surface()->SendToBack();
}

void TElementCommands::acLockExecute()
{
    // The first selected element decides: locked ones are all unlocked,
    // otherwise every selected element is locked.
    if (!usableSelection()) {
        // Refreshing here drops the button to disabled when the selection holds no element.
        UpdateActions();
        return;
    }
    TDesignSurface *surface = editor()->Surface();
    // Always overwritten in the loop, since usableSelection guarantees one element. For example, a
    // first element with NoMove set gives 0, and every selected element is unlocked.
    int flags = LockAll;
    for (QWidget *control : surface->Selection().Items()) {
        if (surface->IsElement(control)) {
            flags = (surface->LockFlags(control) & SurfaceLock::NoMove) ? 0 : LockAll;
            break;
        }
    }
    surface->LockSelection(flags);
    // Updates the checked state and the tooltip to match the new flags.
    UpdateActions();
}

void TElementCommands::ConturGridActionExecute(bool on)
{
    // The snap command's enabled state reads this action's check, so the actions are refreshed
    // afterwards.
    m_pages.SetContourGrid(on);
    m_window.RequestActionUpdate();
}

void TElementCommands::ApplyGridSize(int millimetres)
{
    if (QSpinBox *size = m_window.GridSizeEdit()) {
        // Blocked so that setting the box does not re-enter seGridSizeChange and push a second
        // command.
        const QSignalBlocker quiet(size);
        size->setValue(millimetres);
    }
    // The size goes to every page editor, not only the current one.
    for (TfrmTemplEditor *e : m_window.Doc().PageEditors())
        e->SetGridSize(millimetres);
}

void TElementCommands::seGridSizeChange(int millimetres)
{
    TfrmTemplEditor *e = editor();
    if (!e)
        return;
    // The current page's grid size is the "before" value. Box 5 with page 5 pushes nothing; box 7
    // with page 5 pushes one command carrying 5, 7 and ApplyGridSize.
    const int before = e->Page()->GridSize();
    if (before == millimetres)
        return;
    m_window.PushEdit(new TGridSizeCommand([this](int mm) { ApplyGridSize(mm); }, before, millimetres));
}

void TElementCommands::cbElemListChange(int index)
{
    TfrmTemplEditor *e = editor();
    if (!e)
        return;
    QComboBox *list = m_window.ElementList();
    // Each entry's data holds its element. A negative index, or an entry without a widget, clears
    // the current element.
    auto *element = index >= 0 ? qobject_cast<QWidget *>(list->itemData(index).value<QObject *>()) : nullptr;
    if (!element) {
        e->SetCurrentElement(nullptr);
        return;
    }
    // The element is both selected on the surface and made current.
    e->SelectElement(element);
    e->SetCurrentElement(element);
}

void TElementCommands::mmNextClick()
{
    QComboBox *list = m_window.ElementList();
    const int next = list->currentIndex() + 1;
    // Example: with 3 entries and current 2, next is 3 and nothing happens.
    if (next >= list->count())
        return;
    {
        // The blocker keeps the list's own change signals quiet; the handler is then called
        // directly with the new index.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(next);
    }
    cbElemListChange(next);
}

void TElementCommands::mmPreviousClick()
{
    QComboBox *list = m_window.ElementList();
    const int previous = list->currentIndex() - 1;
    // At the first entry, or with none chosen, there is no previous one.
    if (list->currentIndex() < 0 || previous < 0)
        return;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(previous);
    }
    cbElemListChange(previous);
}

void TElementCommands::mmOrderClick()
{
    TfrmTemplEditor *e = editor();
    if (!e || !m_askOrder)
        return;
    QComboBox *list = m_window.ElementList();
    QStringList names;
    // Names are taken in list order; the asker rearranges them in place.
    for (int i = 0; i < list->count(); ++i)
        names.append(list->itemText(i));
    if (m_askOrder(names)) {
        QList<QWidget *> order;
        const QList<QWidget *> elements = e->Elements();
        // The new order is rebuilt by matching object names to the editor's elements. A name with
        // no element drops out, and every element sharing a name is appended.
        for (const QString &name : std::as_const(names))
            for (QWidget *element : elements)
                if (element->objectName() == name)
                    order.append(element);
        e->Surface()->SetCreationOrder(order);
    }
    // Runs on cancel as well as on acceptance.
    m_window.UpdateSaveState();
}
