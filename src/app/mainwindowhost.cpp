// What the page editors ask of the main window.
#include "app/mainwindow.h"

#include "app/messagebox.h"
#include "elements/elementregistry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>

int TfrmTemplate::ShowMessage(const QString &caption, const QString &text, int buttons, int kind)
{
    // Goes through Screen(), so a replacement screen set by SetScreen answers instead of a dialog.
    return Screen().Ask(caption, text, buttons, kind);
}

void TfrmTemplate::DisarmInsertClass()
{
    state.InsertClass.clear();
    // setChecked does not emit triggered, so ElementToolChosen does not run and InsertClass stays
    // empty.
    actions.tbCursor->setChecked(true);
}

void TfrmTemplate::ElementToolChosen(QAction *tool)
{
    const int tag = tool->data().toInt();
    state.InsertClass = ElementRegistry::ClassNameOfKind(ElementRegistry::KindOfToolTag(tag));
}

void TfrmTemplate::SetStatusText(int panel, const QString &text)
{
    Screen().SetStatusText(panel, text);
}

int TfrmTemplate::ElementListIndexOf(const QObject *element) const
{
    if (!element)
        return -1;
    // Entries come only from ElementListAdd; a scan of the list per element
    // made opening a large template quadratic.
    const auto it = listedAt.constFind(element);
    // A missing entry, or one whose row the model dropped when the list was cleared, gives -1.
    if (it == listedAt.cend() || !it->isValid())
        return -1;
    const int row = it->row();
    // The row must still hold this very pointer; anything else counts as not listed.
    return cbElemList->itemData(row).value<QObject *>() == element ? row : -1;
}

// The list changes quietly: choosing an entry is the user's act, which the
// editing commands react to.
void TfrmTemplate::ElementListAdd(QWidget *element)
{
    // Unnamed elements never get an entry, since the entry's text is the object name.
    if (elementListHeld || !element || element->objectName().isEmpty())
        return;
    const QSignalBlocker quiet(cbElemList);
    int index = ElementListIndexOf(element);
    if (index < 0) {
        cbElemList->addItem(element->objectName(), QVariant::fromValue<QObject *>(element));
        index = cbElemList->count() - 1;
        listedAt.insert(element, cbElemList->model()->index(index, cbElemList->modelColumn()));
        // The combo is the context, so the connection dies with the list; the handler only
        // compares pointers and never touches the destroyed element.
        connect(element, &QObject::destroyed, cbElemList, [this](QObject *gone) {
            const QSignalBlocker quietToo(cbElemList);
            const int at = ElementListIndexOf(gone);
            listedAt.remove(gone);
            if (at >= 0)
                cbElemList->removeItem(at);
        });
    }
    cbElemList->setCurrentIndex(index);
}

void TfrmTemplate::ElementListRemove(QWidget *element)
{
    const QSignalBlocker quiet(cbElemList);
    const int index = ElementListIndexOf(element);
    listedAt.remove(element);
    if (index >= 0) {
        // Dropping the connection keeps a removed element's later destruction from touching the
        // list.
        disconnect(element, &QObject::destroyed, cbElemList, nullptr);
        cbElemList->removeItem(index);
    }
    // Removal always leaves no entry current.
    cbElemList->setCurrentIndex(-1);
}

void TfrmTemplate::ElementListSelect(QWidget *element)
{
    const QSignalBlocker quiet(cbElemList);
    // An unlisted or null element gives -1, which clears the selection.
    cbElemList->setCurrentIndex(ElementListIndexOf(element));
}

void TfrmTemplate::InspectElement(QObject *element)
{
    if (!destroying)
        Q_EMIT InspectedElementChanged(element);
}

void TfrmTemplate::CloseInspectorEditors()
{
    if (!destroying)
        Q_EMIT InspectorEditorsCloseRequested();
}

void TfrmTemplate::ShowElementTools()
{
    actions.mmOrder->setEnabled(true);
    elementBar->setVisible(true);
}

void TfrmTemplate::ShowElementMenu(const QPoint &globalPos)
{
    elemMenu->popup(globalPos);
}

void TfrmTemplate::ElementOrderChanged()
{
    if (!destroying)
        Q_EMIT ElementOrderChangedSignal();
}
