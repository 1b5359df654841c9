#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/documentcommands.h"
#include "app/helphook.h"
#include "app/langtext.h"
#include "app/mainwindowmodules.h"
#include "app/messagebox.h"
#include "formula/formulaparser.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

namespace {
TfrmTemplate *instance = nullptr;
}

TfrmTemplate *TfrmTemplate::Instance()
{
    return instance;
}

TfrmTemplate::TfrmTemplate(QWidget *parent)
    : QMainWindow(parent)
{
    instance = this;
    setObjectName(QStringLiteral("frmTemplate"));
    setWindowTitle(QStringLiteral("Конструктор шаблонов"));
    setContextMenuPolicy(Qt::NoContextMenu); // the bars are not customizable

    // The shell shows the first (Russian) part of its bilingual texts.
    SetMessageLanguage(0);
    HelpFolder();
    // The page setup asks the system for its default printer itself; there is
    // no process-wide current printer to set here.

    doc = TDocumentFields();
    resize(1024, 720);
    move(5, 5);
    formulaParser = std::make_unique<TFormulaParser>();
    CreateComponents();
    ShowElementTab();
    ConnectOwnCommands();

    ReadDesignerState();
    doc.Modified = false;
    InstallMainWindowModules(*this);
}

TfrmTemplate::~TfrmTemplate()
{
    destroying = true;
    CloseAllPages();
    doc.PageEditors.clear();
    doc.CurrentEditor = nullptr;
    // Copied elements must not outlive the designer that understands them.
    QApplication::clipboard()->clear();
    doc.InputNames.clear();
    formulaParser.reset();
    if (instance == this)
        instance = nullptr;
}

void TfrmTemplate::SetDocumentCommands(TDocumentCommands *commands)
{
    documentCommands = commands;
}

void TfrmTemplate::NewDocumentProcedure()
{
    if (documentCommands) {
        documentCommands->NewDocumentProcedure();
        return;
    }
    // Without the file commands there are no pages to create.
    CloseAllPages();
    doc.DocShown = !doc.PageEditors.isEmpty();
    formulaParser->Clear();
    doc.InputNames.clear();
    UpdateCaption();
    doc.DocState = dsNewUntouched;
    doc.Modified = false;
}

void TfrmTemplate::SaveDocumentProcedure()
{
    if (documentCommands)
        documentCommands->SaveDocumentProcedure();
}

void TfrmTemplate::CloseAllPages()
{
    if (documentCommands) {
        documentCommands->CloseAllPages();
        return;
    }
    doc.DocState = dsClosingPages;
    doc.DocShown = false;
    cbElemList->clear();
    doc.TemplateFileName.clear();
    doc.TemplateGuid.clear();
    while (pcEditor->count() > 0) {
        QWidget *page = pcEditor->widget(pcEditor->count() - 1);
        pcEditor->removeTab(pcEditor->count() - 1);
        delete page;
    }
    doc.PageEditors.clear();
    doc.CurrentEditor = nullptr;
    if (!destroying)
        InspectElement(nullptr);
}

void TfrmTemplate::UpdateCaption()
{
    const QString name = doc.TemplateFileName.isEmpty() ? QStringLiteral("Новый шаблон")
                                                        : QFileInfo(doc.TemplateFileName).fileName();
    setWindowTitle(QStringLiteral("%1 - %2").arg(QStringLiteral("Конструктор шаблонов"), name));
}

void TfrmTemplate::MarkModified()
{
    doc.Modified = true;
    UpdateSaveState();
}

void TfrmTemplate::ClearModified()
{
    doc.Modified = false;
    UpdateSaveState();
}

void TfrmTemplate::UpdateSaveState()
{
    if (!doc.DocShown)
        return;
    actions.acSave->setEnabled(doc.Modified);
    doc.DocState = dsTouched;
    RequestActionUpdate();
}

void TfrmTemplate::RequestActionUpdate()
{
    if (actionUpdatePending || destroying)
        return;
    actionUpdatePending = true;
    QTimer::singleShot(0, this, [this]() {
        actionUpdatePending = false;
        if (!destroying)
            Q_EMIT UpdateActions();
    });
}

void TfrmTemplate::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        FormShow();
    }
}

void TfrmTemplate::FormShow()
{
    resizeDocks({leftPanel}, {leftPanelWidth}, Qt::Horizontal);
    NewDocumentProcedure();
}

bool TfrmTemplate::FormCloseQuery()
{
    if (!doc.Modified)
        return true;
    switch (ShowMessageBox(QStringLiteral("Внимание"), QStringLiteral("Сохранить данные прежде чем закрыть окно ?"),
                           {}, mbsYesNoCancel, mkQuestion)) {
    case mrYes:
        // A save that did not complete (dialog cancelled, no description,
        // write failed) keeps the window and its changes.
        return documentCommands ? documentCommands->SaveDocument() : true;
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TfrmTemplate::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    WriteDesignerState();
    event->accept();
}

void TfrmTemplate::ExitProcedure()
{
    close();
}

void TfrmTemplate::HelpClick()
{
    HelpHook(hcContext, 1);
}

void TfrmTemplate::ConnectOwnCommands()
{
    connect(actions.acExit, &QAction::triggered, this, &TfrmTemplate::ExitProcedure);
    connect(actions.HelpClick, &QAction::triggered, this, &TfrmTemplate::HelpClick);
    connect(actions.acAbout, &QAction::triggered, this, []() { ShowAboutBox(); });
    connect(actions.tbProperty, &QAction::triggered, this, &TfrmTemplate::tbPropertyClick);
    connect(actions.elementTools, &QActionGroup::triggered, this, &TfrmTemplate::ElementToolChosen);
    connect(cxPagePropControl, &QTabWidget::currentChanged, this, &TfrmTemplate::cxPagePropControlChange);
}
