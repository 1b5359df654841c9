/*
 * Stands in for the editor's host in tests: each override records its call in a public field that
 * a test reads back, and does nothing more. ShowMessage logs every box and returns the queued
 * answers in order, then AnswerOk once the queue is empty. The element list entries, the list
 * selection and the inspected object are held by QPointer, so an element the editor deletes reads
 * as null instead of dangling.
 */
#pragma once

// A host window for page editors in tests: it records what the editor asks
// of it and answers message boxes from a queue.
#include "designer/editorhost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class RecordingHost : public EditorHost
{
public:
    struct Message
    {
        QString caption;
        QString text;
        int buttons;
        int kind;
    };

    int ShowMessage(const QString &caption, const QString &text, int buttons, int kind) override
    {
        messages.append({ caption, text, buttons, kind });
        // Each call takes one queued answer.
        return answers.isEmpty() ? AnswerOk : answers.takeFirst();
    }
    bool IsBusy() const override { return busy; }
    void MarkModified() override
    {
        modified = true;
        ++markCount;
    }
    void ClearModified() override { modified = false; }
    void MarkSelectionChanged() override { ++selectionMarks; }
    void AddInputName(const QString &name) override
    {
        // A repeated name is kept once.
        if (!inputNames.contains(name))
            inputNames.append(name);
    }
    QString InsertClass() const override { return insertClass; }
    void DisarmInsertClass() override
    {
        insertClass.clear();
        // Disarming clears the armed class and records that the cursor was pressed.
        cursorPressed = true;
    }
    void SetStatusText(int panel, const QString &text) override
    {
        // Only panels 0 and 1 are stored; any other panel is dropped.
        if (panel >= 0 && panel < 2)
            status[panel] = text;
    }
    void ElementListAdd(QWidget *element) override
    {
        elementList.append(element);
        // A newly added element becomes the list selection.
        listSelection = element;
    }
    void ElementListRemove(QWidget *element) override
    {
        elementList.removeAll(element);
        // Removing any element clears the selection, even if another element was selected.
        listSelection = nullptr;
    }
    void ElementListSelect(QWidget *element) override
    {
        // Selecting an element that is not in the list clears the selection.
        listSelection = elementList.contains(element) ? element : nullptr;
    }
    void InspectElement(QObject *element) override
    {
        inspected = element;
        ++inspectCount;
    }
    void CloseInspectorEditors() override { ++closeEditorsCount; }
    void ShowElementTools() override { elementToolsShown = true; }
    void ShowElementMenu(const QPoint &) override { ++menuCount; }

    QList<Message> messages;
    QList<int> answers;
    bool busy = false;
    bool modified = false;
    int selectionMarks = 0;
    int markCount = 0;
    QStringList inputNames;
    QString insertClass;
    bool cursorPressed = false;
    QString status[2];
    QList<QPointer<QWidget>> elementList;
    QPointer<QWidget> listSelection;
    QPointer<QObject> inspected;
    int inspectCount = 0;
    int closeEditorsCount = 0;
    bool elementToolsShown = false;
    int menuCount = 0;
};
