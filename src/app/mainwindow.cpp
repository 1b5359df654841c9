#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/documentcommands.h"
#include "app/formulawarnings.h"
#include "app/helphook.h"
#include "app/langtext.h"
#include "app/mainwindowmodules.h"
#include "app/messagebox.h"
#include "app/windowscreen.h"
#include "designer/templeditor.h"
#include "formula/formulaparser.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

TfrmTemplate::TfrmTemplate(QWidget *parent)
    : QMainWindow(parent)
    , doc(new TTemplateDocument(this))
{
    setObjectName(QStringLiteral("frmTemplate"));
    setWindowTitle(QStringLiteral("Конструктор шаблонов"));
    setContextMenuPolicy(Qt::NoContextMenu); // the bars are not customizable

    // The shell shows the first (Russian) part of its bilingual texts.
    SetMessageLanguage(0);
    HelpFolder();
    // The page setup asks the system for its default printer itself; there is
    // no process-wide current printer to set here.

    resize(1024, 720);
    move(5, 5);
    formulaParser = std::make_unique<TFormulaParser>();
    CreateComponents();
    ownScreen = std::make_unique<TWindowScreen>(this, statusPanels[0], statusPanels[1]);
    ShowElementTab();
    ConnectOwnCommands();

    ReadDesignerState();
    // Every step along the history (an edit, an undo, a save) refreshes the save commands.
    connect(doc->UndoStack(), &QUndoStack::indexChanged, this, &TfrmTemplate::UpdateSaveState);
    connect(doc->UndoStack(), &QUndoStack::cleanChanged, this, &TfrmTemplate::UpdateSaveState);
    connect(doc, &TTemplateDocument::DescriptionChanged, this, &TfrmTemplate::FormulaFollowsTemplate);
    InstallMainWindowModules(*this);
}

TfrmTemplate::~TfrmTemplate()
{
    destroying = true;
    disconnect(doc->UndoStack(), nullptr, this, nullptr);
    CloseAllPages();
    // The history refers to the pages' elements: it goes before they do.
    doc->ResetHistory();
    // Copied elements must not outlive the designer that understands them.
    QApplication::clipboard()->clear();
    formulaParser.reset();
}

void TfrmTemplate::SetDocumentCommands(TDocumentCommands *commands)
{
    documentCommands = commands;
}

void TfrmTemplate::NewDocumentProcedure()
{
    if (documentCommands)
        documentCommands->NewDocumentProcedure();
}

void TfrmTemplate::SaveDocumentProcedure()
{
    if (documentCommands)
        documentCommands->SaveDocumentProcedure();
}

void TfrmTemplate::CloseAllPages()
{
    if (documentCommands)
        documentCommands->CloseAllPages();
}

void TfrmTemplate::UpdateCaption()
{
    const QString name
        = doc->FileName().isEmpty() ? QStringLiteral("Новый шаблон") : QFileInfo(doc->FileName()).fileName();
    setWindowTitle(QStringLiteral("%1 - %2").arg(QStringLiteral("Конструктор шаблонов"), name));
}

// The page's changes are commands on the template's history, which alone
// says whether the template is modified; the editor only asks for a refresh.
void TfrmTemplate::MarkModified()
{
    UpdateSaveState();
}

void TfrmTemplate::MarkSelectionChanged()
{
    doc->MarkSelectionChanged();
    UpdateSaveState();
}

void TfrmTemplate::ClearModified()
{
    UpdateSaveState();
}

void TfrmTemplate::MarkChangedBeyondUndo()
{
    doc->MarkChangedBeyondUndo();
    UpdateSaveState();
}

void TfrmTemplate::FormulaFollowsTemplate()
{
    const QString formula = doc->EvalFunc();
    if (formula == parsedFormula || !formulaParser)
        return;
    parsedFormula = formula;
    if (formula.isEmpty())
        formulaParser->Clear();
    else
        ParseTemplateFormula(*formulaParser, formula);
    // Pick lists of the inspector follow the formula.
    if (doc->CurrentEditor())
        InspectElement(doc->CurrentEditor()->CurrentElement());
}

void TfrmTemplate::PushEdit(QUndoCommand *command)
{
    doc->UndoStack()->push(command);
}

void TfrmTemplate::UpdateSaveState()
{
    if (!doc->DocShown() || destroying)
        return;
    actions.acSave->setEnabled(doc->IsModified());
    doc->SetDocState(dsTouched);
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
    // At first start the panel is as wide as its captions ask, within half the screen.
    if (!leftPanelStored && screen()) {
        // The dock's own hint leaves its content out.
        const int content = leftPanel->widget() ? leftPanel->widget()->sizeHint().width() : 0;
        const int wanted = qMin(content
                + 2 * leftPanel->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, leftPanel),
            screen()->availableGeometry().width() / 2);
        leftPanelWidth = qMax(leftPanelWidth, wanted);
    }
    resizeDocks({ leftPanel }, { leftPanelWidth }, Qt::Horizontal);
    NewDocumentProcedure();
}

bool TfrmTemplate::FormCloseQuery()
{
    if (!doc->IsModified())
        return true;
    switch (ShowMessageBox(QStringLiteral("Внимание"),
        QStringLiteral("Сохранить данные прежде чем закрыть окно ?"), {}, mbsYesNoCancel, mkQuestion)) {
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

// The page of the control that has the focus.
void TfrmTemplate::HelpClick()
{
    HelpHook(hcContext, HelpContextOf(QApplication::focusWidget()));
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
