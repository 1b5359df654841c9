#include "app/templatefilecommands.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/pagecommands.h"
#include "app/templatepanel.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {
// The save dialog asks its own question before replacing an existing file,
// except for the template's current file, which gets the template's question.
class TTemplateFileDialog : public QFileDialog
{
public:
    TTemplateFileDialog(
        QWidget *parent, const QString &title, const QString &folder, const QString &currentFile)
        : QFileDialog(parent, title, folder)
        , m_currentFile(currentFile)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const bool current
            = !m_currentFile.isEmpty() && !files.isEmpty() && files.constFirst() == m_currentFile;
        setOption(QFileDialog::DontConfirmOverwrite, current);
        QFileDialog::accept();
    }

private:
    QString m_currentFile;
};
} // namespace

QString TTemplateFileCommands::AskTemplatePath(QWidget *parent, bool save, const QString &title,
    const QString &folder, const QString &proposed, const QString &currentFile)
{
    TTemplateFileDialog dialog(parent, title, folder, currentFile);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setNameFilters(FileFilter().split(QStringLiteral(";;")));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

TTemplateFileCommands *TTemplateFileCommands::Install(TfrmTemplate &window)
{
    auto *commands = new TTemplateFileCommands(window);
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
    m_ask = [this](const QString &caption, const QString &text, int buttons, int kind) {
        return m_window.ShowMessage(caption, text, buttons, kind);
    };
    m_askOpenPath = [this](const QString &title, const QString &folder, const QString &proposed) {
        return AskTemplatePath(&m_window, false, title, folder, proposed, QString());
    };
    m_askSavePath = [this](const QString &title, const QString &folder, const QString &proposed) {
        return AskTemplatePath(&m_window, true, title, folder, proposed, m_window.Doc().FileName());
    };
    m_pages->SetNoPagesLeft([this] { NewDocumentProcedure(); });
    connect(m_pages, &TPageCommands::PagesChanged, m_panel, [this] {
        if (!m_window.IsDestroying())
            m_panel->FillTemplatePanel();
    });
    ConnectActions();
}

TTemplateFileCommands::~TTemplateFileCommands() = default;

QString TTemplateFileCommands::FileFilter()
{
    return QStringLiteral("Файлы шаблонов (*.xml);;Все файлы (*.*)");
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

void TTemplateFileCommands::SetAsker(Asker asker)
{
    m_ask = asker;
    m_pages->SetAsker(std::move(asker));
}

void TTemplateFileCommands::CloseAllPages()
{
    m_pages->CloseAllPages();
}

int TTemplateFileCommands::Ask(const QString &caption, const QString &text, int buttons, int kind) const
{
    return m_ask ? m_ask(caption, text, buttons, kind) : mrCancel;
}

void TTemplateFileCommands::ReportCutValues(const QStringList &cut) const
{
    if (cut.isEmpty())
        return;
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
        const QSignalBlocker pages(m_window.PageControl());
        const QSignalBlocker list(m_window.ElementList());
        const QSignalBlocker tabs(m_window.PropertyTabs());
        CloseAllPages();
        // A new template is an upright A4 sheet, whatever was shown before.
        doc.ResetContent();
        if (m_window.PageControl()->count() == 0)
            m_pages->AddPage(doc.PageFormat(), doc.PageColor());
        doc.SetDocShown(m_window.PageControl()->count() > 0);
        doc.SetTemplateName(QStringLiteral("Новый шаблон"));
        doc.SetBlankName(QStringLiteral("новый бланк"));
        m_panel->FillTemplatePanel();
    }
    m_window.UpdateCaption();
    doc.ResetHistory();
    m_window.UpdateSaveState();
    doc.SetDocState(dsNewUntouched);
    Q_EMIT TemplateShown(QString());
}

void TTemplateFileCommands::acNewExecute()
{
    // Unsaved changes are never dropped without a question.
    if (m_window.Doc().IsModified()) {
        switch (Ask(QStringLiteral("Внимание"),
            QStringLiteral("Сохранить данные прежде чем создать новый документ ?"), mbsYesNoCancel,
            mkQuestion)) {
        case mrYes:
            if (!SaveDocument())
                return;
            break;
        case mrNo:
            break;
        default:
            return;
        }
    }
    NewDocumentProcedure();
}

void TTemplateFileCommands::OpenDocumentProcedure()
{
    QString &folder = m_window.LastFolder();
    const QString path
        = m_askOpenPath ? m_askOpenPath(QStringLiteral("Открыть шаблон"), folder, QString()) : QString();
    if (path.isEmpty())
        return;
    LoadXML(path);
    folder = QFileInfo(path).absolutePath();
}

void TTemplateFileCommands::MRUFileListClick(const QString &path)
{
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
    return file.isEmpty() ? SaveAsDocumentProcedure() : SaveXML(file);
}
