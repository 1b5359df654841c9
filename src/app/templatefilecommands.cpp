/*
 * Connects the window's file actions to the template's life cycle: new, open (by dialog or from
 * the recent list), save and save as. "Новый" first goes through MayReplaceTemplate, which may ask
 * to save. NewDocumentProcedure then closes the pages and resets the description with signals
 * blocked, adds one page, and resets the history so the result counts as unmodified. The object
 * creates a template panel and page commands for the window. An event filter on the whole
 * application commits an inspector value still being typed before the save shortcut acts on it.
 */
#include "app/templatefilecommands.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/pagecommands.h"
#include "app/templatepanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

TTemplateFileCommands *TTemplateFileCommands::Install(TfrmTemplate &window)
{
    auto *commands = new TTemplateFileCommands(window);
    // The window is given the panel and this object as its document commands, so it can call new,
    // save and close-all through that interface.
    window.SetTemplatePanel(commands->Panel());
    window.SetDocumentCommands(commands);
    return commands;
}

TTemplateFileCommands::TTemplateFileCommands(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
    , m_panel(new TTemplatePanel(window))
    , m_pages(new TPageCommands(window))
{
    setObjectName(QStringLiteral("TemplateFileCommands"));
    // The last sheet gone, a new template replaces this one: as "Новый" does.
    m_pages->SetNoPagesLeft([this] { acNewExecute(); });
    connect(m_pages, &TPageCommands::PagesChanged, m_panel, [this] {
        // The panel is not refilled once the window is being destroyed.
        if (!m_window.IsDestroying())
            m_panel->FillTemplatePanel();
    });
    ConnectActions();
    // The filter is on the application because the ShortcutOverride goes to the focused editor
    // widget inside the inspector dock, not to the window.
    qApp->installEventFilter(this);
}

TTemplateFileCommands::~TTemplateFileCommands()
{
    qApp->removeEventFilter(this);
}

bool TTemplateFileCommands::eventFilter(QObject *watched, QEvent *event)
{
    // A value still being typed in an inspector is no change yet, so the
    // save key would find nothing to save: it takes the value first, as the
    // menu command does, before the key reaches its shortcut.
    if (event->type() == QEvent::ShortcutOverride && !m_window.IsDestroying()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        QDockWidget *inspectors = m_window.LeftPanel();
        const QAction *save = m_window.Actions().acSave;
        if (widget && inspectors && inspectors->isAncestorOf(widget)
            && QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()) == save->shortcut()) {
            m_panel->PostEdit();
            m_window.CloseInspectorEditors();
        }
    }
    // The event is never consumed, so the shortcut still fires afterwards.
    return QObject::eventFilter(watched, event);
}

void TTemplateFileCommands::ConnectActions()
{
    TMainActions &a = m_window.Actions();
    for (QAction *action : { a.acNew, a.acOpen, a.acSave, a.acSaveAs })
        action->setEnabled(true);
    connect(a.acNew, &QAction::triggered, this, &TTemplateFileCommands::acNewExecute);
    connect(a.acOpen, &QAction::triggered, this, &TTemplateFileCommands::OpenDocumentProcedure);
    connect(a.acSave, &QAction::triggered, this, &TTemplateFileCommands::SaveDocumentProcedure);
    connect(a.acSaveAs, &QAction::triggered, this, &TTemplateFileCommands::SaveAsDocumentProcedure);
    if (TMRUFileList *mru = m_window.MRUFiles())
        connect(mru, &TMRUFileList::FileChosen, this, &TTemplateFileCommands::MRUFileListClick);
}

void TTemplateFileCommands::CloseAllPages()
{
    m_pages->CloseAllPages();
}

int TTemplateFileCommands::Ask(const QString &caption, const QString &text, int buttons, int kind) const
{
    return m_window.Screen().Ask(caption, text, buttons, kind);
}

void TTemplateFileCommands::ReportCutValues(const QStringList &cut) const
{
    if (cut.isEmpty())
        return;
    // With 25 cut values, the first 20 are joined with commas and " ..." is added; with exactly
    // 20, no ellipsis is added.
    const int shown = 20;
    QString list = cut.mid(0, shown).join(QStringLiteral(", "));
    if (cut.size() > shown)
        list += QStringLiteral(" ...");
    Ask(QStringLiteral("Внимание"),
        QStringLiteral("Часть значений шаблона не поместилась в свои поля и была сокращена:\r\n%1").arg(list),
        mbsOk, mkWarning);
}

void TTemplateFileCommands::NewDocumentProcedure()
{
    TTemplateDocument &doc = m_window.Doc();
    {
        // The page tabs, element list and property tabs emit nothing while pages are closed and
        // rebuilt; the blockers are released at the closing brace, before the caption is updated.
        const QSignalBlocker pages(m_window.PageControl());
        const QSignalBlocker list(m_window.ElementList());
        const QSignalBlocker tabs(m_window.PropertyTabs());
        CloseAllPages();
        // A new template is an upright A4 sheet, whatever was shown before.
        doc.ResetContent();
        // A page is added only if closing left none.
        if (m_window.PageControl()->count() == 0)
            m_pages->AddPage(doc.PageFormat(), doc.PageColor());
        doc.SetDocShown(m_window.PageControl()->count() > 0);
        doc.SetTemplateName(QStringLiteral("Новый шаблон"));
        doc.SetBlankName(QStringLiteral("новый бланк"));
        m_panel->FillTemplatePanel();
    }
    m_window.UpdateCaption();
    // The history is reset only after everything is filled, so the new template starts with an
    // empty undo stack and unmodified.
    doc.ResetHistory();
    m_window.UpdateSaveState();
    doc.SetDocState(dsNewUntouched);
    // An empty file name tells listeners that the template is new.
    Q_EMIT TemplateShown(QString());
}

bool TTemplateFileCommands::MayReplaceTemplate()
{
    // Unsaved changes are never dropped without a question.
    if (!m_window.Doc().IsModified())
        return true;
    // Yes continues only if the save succeeded, No drops the changes, and Cancel or closing the
    // box keeps the current template.
    switch (Ask(QStringLiteral("Внимание"),
        QStringLiteral("Сохранить данные прежде чем создать новый документ ?"), mbsYesNoCancel, mkQuestion)) {
    case mrYes:
        return SaveDocument();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TTemplateFileCommands::acNewExecute()
{
    if (MayReplaceTemplate())
        NewDocumentProcedure();
}

void TTemplateFileCommands::OpenDocumentProcedure()
{
    TWindowState &state = m_window.State();
    const QString path = m_window.Screen().PickTemplateFile(
        false, QStringLiteral("Открыть шаблон"), state.LastFolder, QString(), QString());
    if (path.isEmpty())
        return;
    // The folder is remembered as the dialog's next starting point whatever LoadXML returns.
    LoadXML(path);
    state.LastFolder = QFileInfo(path).absolutePath();
}

void TTemplateFileCommands::MRUFileListClick(const QString &path)
{
    // A file that exists is loaded. A missing one is reported and removed from the recent list, so
    // it is not offered again.
    if (QFileInfo::exists(path)) {
        LoadXML(path);
        return;
    }
    Ask(QStringLiteral("Ошибка"), QStringLiteral("Файл шаблона: %1\r\nне найден.").arg(path), mbsOk, mkError);
    if (TMRUFileList *mru = m_window.MRUFiles())
        mru->Remove(path);
}

void TTemplateFileCommands::SaveDocumentProcedure()
{
    SaveDocument();
}

bool TTemplateFileCommands::SaveDocument()
{
    const QString file = m_window.Doc().FileName();
    // A template without a file name, such as a new one, goes to "Сохранить как".
    return file.isEmpty() ? SaveAsDocumentProcedure() : SaveXML(file);
}
