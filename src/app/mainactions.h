#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QObject;

// Every command of the main window, created in one place with its caption,
// hint, shortcut and picture. Command families wire themselves to these
// actions (see mainwindowmodules.cpp); an action nobody has wired yet stays
// disabled. Names follow the window's component names.
struct TMainActions
{
    // "Файл"
    QAction *acNew = nullptr; // Ctrl+N
    QAction *acAddList = nullptr;
    QAction *acDeleteList = nullptr;
    QAction *acOpen = nullptr; // Ctrl+O
    QAction *acSave = nullptr; // Ctrl+S
    QAction *acSaveAs = nullptr;
    QAction *acExit = nullptr;

    // "Элемент"
    QAction *acUndo = nullptr; // Ctrl+Z
    QAction *acRedo = nullptr; // Ctrl+Y, Ctrl+Shift+Z
    QAction *mmNext = nullptr; // F2
    QAction *mmPrevious = nullptr; // F3
    QAction *AcCut = nullptr;
    QAction *acCopy = nullptr;
    QAction *acPaste = nullptr;
    QAction *acDelete = nullptr;
    QAction *acSelectAll = nullptr;
    QAction *acAlign = nullptr;
    QAction *acSnapToGrid = nullptr;
    QAction *acBringToFront = nullptr;
    QAction *acSendToBack = nullptr;
    QAction *acLock = nullptr; // checkable
    QAction *mmOrder = nullptr;
    QAction *tbProperty = nullptr; // F11

    // "Формат"
    QAction *acPageSetup = nullptr;
    QAction *ConturGridAction = nullptr; // Ctrl+G, checkable, on at start

    // "?"
    QAction *HelpClick = nullptr; // F1
    QAction *acAbout = nullptr;

    // Element tool bar: one exclusive group, the cursor first and checked.
    // Each tool's data() is its tag (10 for the cursor, 100..190 for the kinds).
    QActionGroup *elementTools = nullptr;
    QAction *tbCursor = nullptr;
    QList<QAction *> elementToolActions; // cursor first, then the kinds in tool order

    // The commands the window does not run itself; they start disabled and
    // their family enables them.
    QList<QAction *> Pending() const;
};

TMainActions CreateMainActions(QObject *owner);
