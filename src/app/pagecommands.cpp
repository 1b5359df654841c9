// Pages of the template as tabs: adding, deleting, closing all, switching
// the active page, the contour grid while pages are rebuilt and the colour.
#include "app/pagecommands.h"

#include "app/addpagecommand.h"
#include "app/deletepagecommand.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/pagecolorcommand.h"
#include "app/pagecolormenu.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

// Wires the page actions, tab switching and the document's page and colour signals to this object;
// the colour menu exists only when the window has a colour button.
TPageCommands::TPageCommands(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("PageCommands"));
    if (QToolButton *button = window.ColorButton()) {
        m_colorMenu = new TPageColorMenu(button);
        connect(
            m_colorMenu, &TPageColorMenu::ColorSelected, this, &TPageCommands::bgColorButtonColorSelected);
        button->setEnabled(true);
    }
    TMainActions &a = window.Actions();
    a.acAddList->setEnabled(true);
    a.acDeleteList->setEnabled(true);
    connect(a.acAddList, &QAction::triggered, this, &TPageCommands::acAddListExecute);
    connect(a.acDeleteList, &QAction::triggered, this, &TPageCommands::acDeleteListExecute);
    connect(&window, &TfrmTemplate::UpdateActions, this, &TPageCommands::acAddListUpdate);
    connect(window.PageControl(), &QTabWidget::currentChanged, this, &TPageCommands::pcEditorChange);
    connect(&window, &TfrmTemplate::ElementOrderChangedSignal, this, &TPageCommands::FillElementList);
    TTemplateDocument &doc = window.Doc();
    connect(&doc, &TTemplateDocument::PageInserted, this, &TPageCommands::PageInserted);
    connect(&doc, &TTemplateDocument::PageRemoved, this, &TPageCommands::PageRemoved);
    connect(&doc, &TTemplateDocument::PageColorChanged, this, &TPageCommands::PageColorChanged);
}

TfrmTemplEditor *TPageCommands::EditorAt(int index) const
{
    return qobject_cast<TfrmTemplEditor *>(m_window.PageControl()->widget(index));
}

bool TPageCommands::SetContourGrid(bool on)
{
    // The window state, the action's check mark and every page editor get the same value; the
    // signal blocker stops the action from emitting its own signals while it is checked.
    QAction *grid = m_window.Actions().ConturGridAction;
    const bool previous = m_window.State().GridShown;
    m_window.State().GridShown = on;
    {
        const QSignalBlocker quiet(grid);
        grid->setChecked(on);
    }
    for (TfrmTemplEditor *editor : m_window.Doc().PageEditors())
        editor->SetContourGrid(on);
    // Callers keep this value to restore the grid after a rebuild, as pcEditorChange and
    // PageColorChanged do.
    return previous;
}

void TPageCommands::RenumberTabs()
{
    QTabWidget *tabs = m_window.PageControl();
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, QStringLiteral("Страница %1").arg(i + 1));
}

void TPageCommands::SetColorButton(int color)
{
    if (m_colorMenu)
        m_colorMenu->SetColor(color);
}

void TPageCommands::CloseAllPages()
{
    TTemplateDocument &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    doc.SetDocState(dsClosingPages);
    doc.SetDocShown(false);
    {
        // Cleared without signals, so no selection change points at an element of a page about to
        // be deleted.
        const QSignalBlocker quiet(m_window.ElementList());
        m_window.ElementList()->clear();
    }
    // Edits of pages about to go cannot be taken back; the history also
    // frees the pages its steps held.
    doc.ResetHistory();
    doc.SetFileName(QString());
    doc.SetGuid(QString());
    tabs->setUpdatesEnabled(false);
    // While set, PageRemoved only drops the tabs and neither picks a new current page nor
    // refreshes for each page.
    m_closingAll = true;
    while (doc.PageCount() > 0)
        delete doc.TakePage(doc.PageCount() - 1);
    m_closingAll = false;
    doc.SetCurrentEditor(nullptr);
    tabs->setUpdatesEnabled(true);
    // While the window is being destroyed, no refresh or inspector update follows.
    if (!m_window.IsDestroying()) {
        Q_EMIT PagesChanged();
        m_window.InspectElement(nullptr);
    }
}

TfrmTemplEditor *TPageCommands::CreateEditor(const TPageFormat &format, int color)
{
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&m_window, &m_window);
    // A failed creation gives null, and callers must check for it.
    if (!editor)
        return nullptr;
    TTemplateDocument &doc = m_window.Doc();
    // Every page shares the document's undo stack, so surface edits on any page go into one
    // history.
    editor->Surface()->SetUndoStack(doc.UndoStack());
    editor->SetPageGeometry(color, format);
    // The template tells its views of every change on its pages.
    TDesignSurface *surface = editor->Surface();
    // Inserting, deleting and restoring on the surface report the affected element to the
    // document; a modification reports the editor's current element.
    const auto changed = [&doc](QWidget *element) { doc.NotifyElementChanged(element); };
    connect(surface, &TDesignSurface::OnControlInserted, &doc, changed);
    connect(surface, &TDesignSurface::OnControlDeleted, &doc, changed);
    connect(surface, &TDesignSurface::OnControlRestored, &doc, changed);
    connect(surface, &TDesignSurface::OnModified, &doc,
        [&doc, editor]() { doc.NotifyElementChanged(editor->CurrentElement()); });
    return editor;
}

void TPageCommands::AddPage(const TPageFormat &format, int color)
{
    TTemplateDocument &doc = m_window.Doc();
    TfrmTemplEditor *editor = CreateEditor(format, color);
    if (!editor) {
        doc.SetCurrentEditor(nullptr);
        return;
    }
    // The new page goes last; the tab, selection and element list are left to PageInserted, which
    // is connected to the document's signal.
    doc.InsertPage(doc.PageCount(), editor);
}

void TPageCommands::PageInserted(int index)
{
    TTemplateDocument &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    TfrmTemplEditor *editor = doc.PageEditors().at(index);
    // A new page takes the window's current grid state and quietly sets the grid-size box to its
    // own grid size.
    editor->SetContourGrid(m_window.State().GridShown);
    if (QSpinBox *gridSize = m_window.GridSizeEdit()) {
        const QSignalBlocker quiet(gridSize);
        gridSize->setValue(editor->Page()->GridSize());
    }
    {
        // The new page is made current right here, not by the tab's reaction.
        const QSignalBlocker quiet(tabs);
        tabs->insertTab(index, editor, QString());
        tabs->setCurrentIndex(index);
    }
    RenumberTabs();
    // Set by hand because the tab change above was blocked, so pcEditorChange did not run.
    doc.SetCurrentEditor(editor);
    SetColorButton(editor->Page()->Color());
    editor->show();
    FillElementList();
    Q_EMIT PagesChanged();
    acAddListUpdate();
}

void TPageCommands::PageRemoved(int index, TfrmTemplEditor *editor)
{
    TTemplateDocument &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    {
        const QSignalBlocker quiet(m_window.ElementList());
        m_window.ElementList()->clear();
    }
    // Removing the tab makes another one current, which picks up the
    // remaining page through pcEditorChange.
    if (tabs->widget(index) == editor)
        tabs->removeTab(index);
    editor->hide();
    RenumberTabs();
    // When closing all pages or destroying the window, reselection and the refreshes are skipped.
    if (m_closingAll || m_window.IsDestroying())
        return;
    // If no page is current, the tab left current after the removal becomes the current page.
    if (!doc.CurrentEditor() && tabs->count() > 0)
        pcEditorChange();
    Q_EMIT PagesChanged();
    acAddListUpdate();
}

void TPageCommands::acAddListExecute()
{
    TTemplateDocument &doc = m_window.Doc();
    // With no page shown, or MaxPages (two) pages already present, nothing happens.
    if (!doc.CurrentEditor() || doc.PageCount() >= MaxPages)
        return;
    const TPageFormat format = doc.PageFormat();
    // The new page takes the colour of the page shown.
    const int color = doc.CurrentEditor()->Page()->Color();
    // The factory runs later from the undo step; through the QPointer it yields null instead of
    // using a destroyed TPageCommands.
    QPointer<TPageCommands> self(this);
    m_window.PushEdit(new TAddPageCommand(
        doc, [self, format, color]() { return self ? self->CreateEditor(format, color) : nullptr; },
        doc.PageCount()));
    acAddListUpdate();
}

void TPageCommands::acAddListUpdate()
{
    m_window.Actions().acAddList->setEnabled(m_window.Doc().PageCount() < MaxPages);
}

void TPageCommands::acDeleteListExecute()
{
    TTemplateDocument &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    TfrmTemplEditor *editor = doc.CurrentEditor();
    // Confirmation is asked only for a page that holds elements; an empty page is deleted without
    // a question.
    if (editor && !editor->Elements().isEmpty() && tabs->currentIndex() >= 0) {
        const QString question = QStringLiteral("\" %1 \" будет удалена. Подтвердите удаление.")
                                     .arg(tabs->tabText(tabs->currentIndex()));
        if (m_window.Screen().Ask(QStringLiteral("Подтверждение"), question, mbsYesNo, mkQuestion) != mrYes)
            return;
    }
    // The last page gone, a new template takes its place.
    if (doc.PageCount() <= 1 && m_noPagesLeft)
        m_noPagesLeft();
    else
        DeleteActivePage();
    acAddListUpdate();
}

void TPageCommands::DeleteActivePage()
{
    TTemplateDocument &doc = m_window.Doc();
    // A current editor that the document does not list gives -1, and no edit is pushed.
    const int index = doc.IndexOfPage(doc.CurrentEditor());
    if (index >= 0)
        m_window.PushEdit(new TDeletePageCommand(doc, index));
}

void TPageCommands::FillElementList()
{
    QComboBox *list = m_window.ElementList();
    {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    TfrmTemplEditor *editor = m_window.Doc().CurrentEditor();
    if (!editor)
        return;
    // The elements are listed in the editor's order; the first one is selected, or nothing when
    // the page is empty.
    const QList<QWidget *> elements = editor->Elements();
    for (QWidget *element : elements)
        m_window.ElementListAdd(element);
    m_window.ElementListSelect(elements.isEmpty() ? nullptr : elements.constFirst());
}

void TPageCommands::pcEditorChange()
{
    QTabWidget *tabs = m_window.PageControl();
    // Skipped during destruction and when no tab is current.
    if (m_window.IsDestroying() || tabs->currentIndex() < 0)
        return;
    TTemplateDocument &doc = m_window.Doc();
    // The grid is off during the switch and restored afterwards, and both status texts are
    // cleared.
    const bool gridShown = SetContourGrid(false);
    m_window.SetStatusText(0, QString());
    m_window.SetStatusText(1, QString());
    doc.SetCurrentEditor(EditorAt(tabs->currentIndex()));
    FillElementList();
    SetContourGrid(gridShown);
    // Focus moves only to a visible editor.
    if (doc.CurrentEditor() && doc.CurrentEditor()->isVisible())
        doc.CurrentEditor()->FocusDesignPanel();
    m_window.RequestActionUpdate();
}

void TPageCommands::bgColorButtonColorSelected(int color)
{
    TTemplateDocument &doc = m_window.Doc();
    // With no pages or an unchanged colour, only the button is updated and no undo step is pushed.
    if (doc.PageCount() == 0 || color == doc.PageColor()) {
        SetColorButton(color);
        return;
    }
    m_window.PushEdit(new TPageColorCommand(doc, doc.PageColor(), color));
}

void TPageCommands::PageColorChanged(int color)
{
    // The grid is hidden while each page changes colour and restored afterwards.
    const bool gridShown = SetContourGrid(false);
    for (TfrmTemplEditor *editor : m_window.Doc().PageEditors())
        editor->Page()->SetColor(color);
    SetContourGrid(gridShown);
    SetColorButton(color);
}
