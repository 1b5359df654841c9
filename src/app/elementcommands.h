#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class TfrmTemplate;
class TfrmTemplEditor;
class TPageCommands;

// The commands of the "Элемент" and "Формат" menus that act on the elements
// of the page shown: undo and redo, the clipboard, delete, select all,
// alignment, snapping, front and back, lock, the contour grid and its size,
// stepping through the element list and the creation order. Each edit is one
// command on the template's undo stack.
class TElementCommands : public QObject
{
    Q_OBJECT

public:
    TElementCommands(TfrmTemplate &window, TPageCommands &pages);

    // Enabled and checked states by the rules of each command.
    void UpdateActions();

    void AcCutExecute();
    void acCopyExecute();
    void acPasteExecute();
    void acDeleteExecute();
    void acSelectAllExecute();
    void acAlignExecute();
    void acSnapToGridExecute();
    void acBringToFrontExecute();
    void acSendToBackExecute();
    void acLockExecute();
    void ConturGridActionExecute(bool on);
    void seGridSizeChange(int millimetres);
    void mmNextClick();
    void mmPreviousClick();
    void cbElemListChange(int index);
    void mmOrderClick();

    // The grid size on every page and in the size box, without history.
    void ApplyGridSize(int millimetres);

    // The alignment dialog; replaced by tests. False when cancelled.
    using AlignmentAsker = std::function<bool(int *horizontal, int *vertical)>;
    void SetAlignmentAsker(AlignmentAsker asker) { m_askAlignment = std::move(asker); }
    // The order dialog; replaced by tests. False when cancelled.
    using OrderAsker = std::function<bool(QStringList &names)>;
    void SetOrderAsker(OrderAsker asker) { m_askOrder = std::move(asker); }

private:
    TfrmTemplEditor *editor() const;
    bool pageHasElements() const;
    bool usableSelection() const;
    void updateUndoTexts();

    TfrmTemplate &m_window;
    TPageCommands &m_pages;
    AlignmentAsker m_askAlignment;
    OrderAsker m_askOrder;
};
