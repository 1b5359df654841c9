// Pages of the template: adding, deleting, closing all, switching the
// active page, the contour grid while pages are rebuilt and the page colour.
#include "app/pagecommands.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/pagecolorcommand.h"
#include "app/pagecolormenu.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

TPageCommands::TPageCommands(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("PageCommands"));
    m_ask = [this](const QString &caption, const QString &text, int buttons, int kind) {
        return m_window.ShowMessage(caption, text, buttons, kind);
    };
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
}

int TPageCommands::Ask(const QString &caption, const QString &text, int buttons, int kind) const
{
    return m_ask ? m_ask(caption, text, buttons, kind) : mrCancel;
}

TfrmTemplEditor *TPageCommands::EditorAt(int index) const
{
    return qobject_cast<TfrmTemplEditor *>(m_window.PageControl()->widget(index));
}

bool TPageCommands::SetContourGrid(bool on)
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
    doc.DocState = dsClosingPages;
    doc.DocShown = false;
    {
        const QSignalBlocker quiet(m_window.ElementList());
        m_window.ElementList()->clear();
    }
    // Edits of pages about to go cannot be taken back.
    doc.ResetHistory();
    doc.FileName.clear();
    doc.Guid.clear();
    tabs->setUpdatesEnabled(false);
    while (tabs->count() > 0) {
        QWidget *page = tabs->widget(tabs->count() - 1);
        doc.PageEditors.removeAll(qobject_cast<TfrmTemplEditor *>(page));
        if (doc.CurrentEditor == page)
            doc.CurrentEditor = nullptr;
        tabs->removeTab(tabs->count() - 1);
        delete page;
        RenumberTabs();
    }
    doc.PageEditors.clear();
    doc.CurrentEditor = nullptr;
    tabs->setUpdatesEnabled(true);
    if (!m_window.IsDestroying()) {
        Q_EMIT PagesChanged();
        m_window.InspectElement(nullptr);
    }
}

void TPageCommands::AddPage(const TPageFormat &format, int color)
{
    TTemplateDocument &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&m_window, &m_window);
    doc.CurrentEditor = editor;
    if (!editor)
        return;
    doc.PageEditors.append(editor);
    editor->Surface()->SetUndoStack(doc.UndoStack());
    editor->SetPageGeometry(color, format);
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
    Q_EMIT PagesChanged();
    m_window.MarkChangedBeyondUndo();
}

void TPageCommands::acAddListExecute()
{
    const TTemplateDocument &doc = m_window.Doc();
    if (!doc.CurrentEditor || m_window.PageControl()->count() >= MaxPages)
        return;
    AddPage(doc.PageFormat, doc.CurrentEditor->Page()->Color());
    FillElementList();
    acAddListUpdate();
}

void TPageCommands::acAddListUpdate()
{
    m_window.Actions().acAddList->setEnabled(m_window.PageControl()->count() < MaxPages);
}

void TPageCommands::acDeleteListExecute()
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
    if (tabs->count() == 0 && m_noPagesLeft)
        m_noPagesLeft();
    acAddListUpdate();
}

void TPageCommands::DeleteActivePage()
{
    TTemplateDocument &doc = m_window.Doc();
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
        // The history holds edits of the page's elements; it cannot outlive them.
        doc.ResetHistory();
        // Removing the tab makes another one current, which picks up the
        // remaining page through pcEditorChange.
        tabs->removeTab(index);
        delete page;
        RenumberTabs();
        if (!doc.CurrentEditor && tabs->count() > 0)
            pcEditorChange();
    }
    Q_EMIT PagesChanged();
    m_window.MarkChangedBeyondUndo();
}

void TPageCommands::FillElementList()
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

void TPageCommands::pcEditorChange()
{
    QTabWidget *tabs = m_window.PageControl();
    if (m_window.IsDestroying() || tabs->currentIndex() < 0)
        return;
    TTemplateDocument &doc = m_window.Doc();
    bool &saved = m_window.SavedGridState();
    saved = SetContourGrid(false);
    m_window.SetStatusText(0, QString());
    m_window.SetStatusText(1, QString());
    doc.CurrentEditor = EditorAt(tabs->currentIndex());
    FillElementList();
    SetContourGrid(saved);
    if (doc.CurrentEditor && doc.CurrentEditor->isVisible())
        doc.CurrentEditor->FocusDesignPanel();
    m_window.RequestActionUpdate();
}

void TPageCommands::bgColorButtonColorSelected(int color)
{
    TTemplateDocument &doc = m_window.Doc();
    if (doc.PageEditors.isEmpty() || color == doc.PageColor) {
        SetColorButton(color);
        return;
    }
    m_window.PushEdit(new TPageColorCommand(this, doc.PageColor, color));
}

void TPageCommands::ApplyPageColor(int color)
{
    TTemplateDocument &doc = m_window.Doc();
    bool &saved = m_window.SavedGridState();
    saved = SetContourGrid(false);
    for (TfrmTemplEditor *editor : doc.PageEditors)
        editor->Page()->SetColor(color);
    SetContourGrid(saved);
    SetColorButton(color);
    doc.PageColor = color;
}
