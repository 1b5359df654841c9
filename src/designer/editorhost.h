#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// What a page editor needs from the window that hosts it. The main window
// implements it; tests implement it with a recorder that answers questions.
// The editor never reaches the main window any other way, so the designer
// library does not depend on the application layer.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // Button sets and kinds of the message box, with the codes it returns.
    enum Buttons {
        ButtonsOk = 801,
        ButtonsOkCancel = 802,
        ButtonsYesNo = 803,
        ButtonsYesNoCancel = 804,
        ButtonsRetryCancel = 805
    };
    enum Kind { KindWarning = 0, KindError = 1, KindInformation = 2, KindQuestion = 3, KindNone = 4 };
    enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerRetry = 4, AnswerYes = 6, AnswerNo = 7 };

    // The one way the editor asks or warns (text already formatted).
    virtual int ShowMessage(const QString &caption, const QString &text, int buttons, int kind) = 0;

    // A file is being read or a page set-up applied: no status refresh.
    virtual bool IsBusy() const = 0;

    // Something on the page changed (MarkModified) or the page was just made
    // (ClearModified); the host's template history decides what is modified,
    // both refresh the save commands.
    virtual void MarkModified() = 0;
    virtual void ClearModified() = 0;
    // The selection on the page changed: that too marks the template modified.
    virtual void MarkSelectionChanged() = 0;

    // Link targets: names of input elements (kinds 2, 8, 9, 10); a name
    // already there is not added again.
    virtual void AddInputName(const QString &name) = 0;

    // Element class armed by a tool button ("TctEdit", ...), empty for none.
    virtual QString InsertClass() const = 0;
    // InsertClass := none and the cursor tool button pressed.
    virtual void DisarmInsertClass() = 0;

    // Status bar text panels: 0 the element geometry, 1 the element kind.
    virtual void SetStatusText(int panel, const QString &text) = 0;

    // Element list above the inspector.
    virtual void ElementListAdd(QWidget *element) = 0; // append and select
    virtual void ElementListRemove(QWidget *element) = 0; // leaves no entry selected
    virtual void ElementListSelect(QWidget *element) = 0; // nullptr or unlisted: no entry selected

    // Element inspector shows this object (nullptr: nothing).
    virtual void InspectElement(QObject *element) = 0;
    // Both inspectors end any open cell editor, keeping the typed value.
    virtual void CloseInspectorEditors() = 0;

    // An element became current: element order button enabled, element tool bar shown.
    virtual void ShowElementTools() = 0;

    // Right click on the surface: the element popup menu at a global position.
    virtual void ShowElementMenu(const QPoint &globalPos) = 0;

    // The creation order of the page changed (a reorder or its undo).
    virtual void ElementOrderChanged() { }
};
