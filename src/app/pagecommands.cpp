// Pages of the template: adding, deleting, closing all, switching the
// active page, the contour grid while pages are rebuilt and the page colour.
#include "app/templatefilecommands.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/pagecolormenu.h"
#include "app/templatepanel.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"
#include "elements/units.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

TfrmTemplEditor *TTemplateFileCommands::EditorAt(int index) const
{
    return qobject_cast<TfrmTemplEditor *>(m_window.PageControl()->widget(index));
}

bool TTemplateFileCommands::SetContourGrid(bool on)
{
    QAction *grid = m_window.Actions().ConturGridAction;
    const bool previous = grid->isChecked();
    {
        const QSignalBlocker quiet(grid);
        grid->setChecked(on);
    }
    for (TfrmTemplEditor *editor : m_window.Doc().PageEditors)
        editor->SetContourGrid(on);
    return previous;
}

void TTemplateFileCommands::RenumberTabs()
{
    QTabWidget *tabs = m_window.PageControl();
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, QStringLiteral("Страница %1").arg(i + 1));
}

void TTemplateFileCommands::SetColorButton(int color)
{
    if (m_colorMenu)
        m_colorMenu->SetColor(color);
}

void TTemplateFileCommands::CloseAllPages()
{
    TDocumentFields &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    doc.DocState = dsClosingPages;
    doc.DocShown = false;
    {
        const QSignalBlocker quiet(m_window.ElementList());
        m_window.ElementList()->clear();
    }
    doc.TemplateFileName.clear();
    doc.TemplateGuid.clear();
    tabs->setUpdatesEnabled(false);
    while (tabs->count() > 0) {
        QWidget *page = tabs->widget(tabs->count() - 1);
        doc.PageEditors.removeAll(qobject_cast<TfrmTemplEditor *>(page));
        if (doc.CurrentEditor == page)
            doc.CurrentEditor = nullptr;
        tabs->removeTab(tabs->count() - 1);
        delete page;
        RenumberTabs();
        if (tabs->count() > 0 && !m_window.IsDestroying())
            m_panel->FillTemplatePanel();
        doc.Modified = true;
    }
    doc.PageEditors.clear();
    doc.CurrentEditor = nullptr;
    tabs->setUpdatesEnabled(true);
    if (!m_window.IsDestroying())
        m_window.InspectElement(nullptr);
}

void TTemplateFileCommands::AddPage(int color, bool portrait, double height, double width, double bottom,
                                    double right, double top, double left)
{
    TDocumentFields &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&m_window, &m_window);
    doc.CurrentEditor = editor;
    if (!editor)
        return;
    doc.PageEditors.append(editor);
    editor->SetPageGeometry(color, portrait, height, width, bottom, right, top, left);
    editor->SetContourGrid(m_window.Actions().ConturGridAction->isChecked());
    if (QSpinBox *gridSize = m_window.GridSizeEdit()) {
        const QSignalBlocker quiet(gridSize);
        gridSize->setValue(editor->Page()->GridSize());
    }
    const int index = tabs->addTab(editor, QStringLiteral("Страница %1").arg(tabs->count() + 1));
    {
        // The new page is made current right here, not by the tab's reaction.
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
    }
    SetColorButton(color);
    editor->show();
    m_panel->FillTemplatePanel();
    m_window.MarkModified();
}

void TTemplateFileCommands::acAddListExecute()
{
    TfrmTemplEditor *editor = m_window.Doc().CurrentEditor;
    if (!editor || m_window.PageControl()->count() >= MaxPages)
        return;
    const TPageGeometry g = editor->PageGeometry();
    AddPage(editor->Page()->Color(), g.Portrait, Units::PixelsToMM(g.PaperHeight), Units::PixelsToMM(g.PaperWidth),
            Units::PixelsToMM(g.BottomMargin), Units::PixelsToMM(g.RightMargin), Units::PixelsToMM(g.TopMargin), Units::PixelsToMM(g.LeftMargin));
    FillElementList();
    acAddListUpdate();
}

void TTemplateFileCommands::acAddListUpdate()
{
    m_window.Actions().acAddList->setEnabled(m_window.PageControl()->count() < MaxPages);
}

void TTemplateFileCommands::acDeleteListExecute()
{
    QTabWidget *tabs = m_window.PageControl();
    TfrmTemplEditor *editor = m_window.Doc().CurrentEditor;
    if (editor && !editor->Elements().isEmpty() && tabs->currentIndex() >= 0) {
        const QString question = QStringLiteral("\" %1 \" будет удалена. Подтвердите удаление.")
                                     .arg(tabs->tabText(tabs->currentIndex()));
        if (Ask(QStringLiteral("Подтверждение"), question, mbsYesNo, mkQuestion) != mrYes)
            return;
    }
    DeleteActivePage();
    if (tabs->count() == 0)
        NewDocumentProcedure();
    acAddListUpdate();
}

void TTemplateFileCommands::DeleteActivePage()
{
    TDocumentFields &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    const int index = tabs->currentIndex();
    if (index >= 0) {
        QWidget *page = tabs->widget(index);
        doc.PageEditors.removeAll(qobject_cast<TfrmTemplEditor *>(page));
        if (doc.CurrentEditor == page)
            doc.CurrentEditor = nullptr;
        {
            const QSignalBlocker quiet(m_window.ElementList());
            m_window.ElementList()->clear();
        }
        // Removing the tab makes another one current, which picks up the
        // remaining page through pcEditorChange.
        tabs->removeTab(index);
        delete page;
        RenumberTabs();
        if (!doc.CurrentEditor && tabs->count() > 0)
            pcEditorChange();
    }
    if (tabs->count() > 0)
        m_panel->FillTemplatePanel();
    m_window.MarkModified();
}

void TTemplateFileCommands::FillElementList()
{
    QComboBox *list = m_window.ElementList();
    {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    TfrmTemplEditor *editor = m_window.Doc().CurrentEditor;
    if (!editor)
        return;
    const QList<QWidget *> elements = editor->Elements();
    for (QWidget *element : elements)
        m_window.ElementListAdd(element);
    m_window.ElementListSelect(elements.isEmpty() ? nullptr : elements.constFirst());
}

void TTemplateFileCommands::pcEditorChange()
{
    QTabWidget *tabs = m_window.PageControl();
    if (m_window.IsDestroying() || tabs->currentIndex() < 0)
        return;
    TDocumentFields &doc = m_window.Doc();
    doc.SavedGridState = SetContourGrid(false);
    m_window.SetStatusText(0, QString());
    m_window.SetStatusText(1, QString());
    doc.CurrentEditor = EditorAt(tabs->currentIndex());
    FillElementList();
    SetContourGrid(doc.SavedGridState);
    if (doc.CurrentEditor && doc.CurrentEditor->isVisible())
        doc.CurrentEditor->FocusDesignPanel();
}

void TTemplateFileCommands::bgColorButtonColorSelected(int color)
{
    TDocumentFields &doc = m_window.Doc();
    doc.SavedGridState = SetContourGrid(false);
    for (TfrmTemplEditor *editor : doc.PageEditors)
        editor->Page()->SetColor(color);
    SetContourGrid(doc.SavedGridState);
    SetColorButton(color);
    // The colour is saved with the template.
    if (!doc.PageEditors.isEmpty())
        m_window.MarkModified();
}
