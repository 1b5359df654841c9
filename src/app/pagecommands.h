#pragma once

#include "document/pageformat.h"

#include <QObject>

#include <functional>

class TfrmTemplate;
class TfrmTemplEditor;
class TPageColorMenu;

// The pages of the open template as the window shows them: one tab per page
// of the document, following its signals; the commands that add and delete
// a sheet (undoable), closing all pages, switching the page shown, the
// element list of that page, the contour grid while pages are rebuilt, and
// the page colour (an undoable edit).
class TPageCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxPages = 2;

    explicit TPageCommands(TfrmTemplate &window);

    // Runs when the last page was deleted (a new template takes its place).
    void SetNoPagesLeft(std::function<void()> handler) { m_noPagesLeft = std::move(handler); }

    // A new page editor in the given format and colour, made current; no
    // history (a new or opened template starts its history afterwards).
    void AddPage(const TPageFormat &format, int color);
    void CloseAllPages();
    void acAddListExecute();
    void acAddListUpdate();
    void acDeleteListExecute();
    // The page shown leaves the template as one undo step.
    void DeleteActivePage();
    void pcEditorChange();
    // The element list shows the current page's elements in creation order.
    void FillElementList();

    // The user's choice of colour: one undoable edit.
    void bgColorButtonColorSelected(int color);
    void SetColorButton(int color);

    // Shows or hides the contour grid on every page; returns the previous state.
    bool SetContourGrid(bool on);
    TfrmTemplEditor *EditorAt(int index) const;

Q_SIGNALS:
    // Page count or page shown changed: the template panel refreshes.
    void PagesChanged();

private:
    TfrmTemplEditor *CreateEditor(const TPageFormat &format, int color);
    // The tabs follow the document's pages.
    void PageInserted(int index);
    void PageRemoved(int index, TfrmTemplEditor *editor);
    // Every page takes the template's colour (the grid is off meanwhile).
    void PageColorChanged(int color);
    void RenumberTabs();

    TfrmTemplate &m_window;
    TPageColorMenu *m_colorMenu = nullptr;
    std::function<void()> m_noPagesLeft;
    bool m_closingAll = false;
};
