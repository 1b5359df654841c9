// The page set-up command of the main window.
#include "app/pagesetupcommands.h"

#include "app/helphook.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/pagesetupcommand.h"
#include "app/templatepanel.h"
#include "designer/designsurface.h"
#include "designer/papersource.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"
#include "elements/units.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

int WholeMM(int pixels)
{
    return Units::RoundHalfEven(Units::PixelsToMM(pixels));
}

// Busy while the pages are rebuilt, cleared however that ends.
struct TBusyPages
{
    TTemplateDocument &doc;
    explicit TBusyPages(TTemplateDocument &d)
        : doc(d)
    {
        doc.Busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TBusyPages()
    {
        QApplication::restoreOverrideCursor();
        doc.Busy = false;
    }
};

} // namespace

TPageSetupCommands::TPageSetupCommands(TfrmTemplate &window, TTemplatePanel *panel)
    : QObject(&window)
    , m_window(window)
    , m_panel(panel)
    , m_source(std::make_unique<TSystemPaperSource>())
{
    setObjectName(QStringLiteral("PageSetupCommands"));
    m_show = [this](const TPageSetupInput &page) { return ShowDialog(page); };
    QAction *action = window.Actions().acPageSetup;
    connect(action, &QAction::triggered, this, &TPageSetupCommands::tbPageSetup_oldClick);
    connect(&window, &TfrmTemplate::UpdateActions, this, &TPageSetupCommands::UpdateActions);
    UpdateActions();
}

TPageSetupCommands::~TPageSetupCommands() = default;

void TPageSetupCommands::SetPaperSource(std::unique_ptr<TPaperSource> source)
{
    m_source = std::move(source);
}

void TPageSetupCommands::UpdateActions()
{
    m_window.Actions().acPageSetup->setEnabled(m_window.Doc().CurrentEditor != nullptr);
}

TPageSetupOutcome TPageSetupCommands::ShowDialog(const TPageSetupInput &page)
{
    const auto message = [this](const QString &caption, const QString &text, bool warning) {
        m_window.ShowMessage(caption, text, mbsOk, warning ? mkWarning : mkInformation);
    };
    return ShowPageSetup(
        *m_source, page, &m_window, message, [] { HelpHook(hcContext, TPageSetup::HelpTopic); });
}

void TPageSetupCommands::tbPageSetup_oldClick()
{
    TTemplateDocument &doc = m_window.Doc();
    TfrmTemplEditor *editor = doc.CurrentEditor;
    if (!editor)
        return;
    const TPageGeometry &g = editor->PageGeometry();
    const int oldLeft = WholeMM(g.LeftMargin);
    const int oldTop = WholeMM(g.TopMargin);
    // The dialog always receives the upright paper.
    const bool portrait = doc.PageFormat.Portrait;
    TPageSetupInput page;
    page.Height = portrait ? g.PaperHeight : g.PaperWidth;
    page.Width = portrait ? g.PaperWidth : g.PaperHeight;
    page.Left = g.LeftMargin;
    page.Top = g.TopMargin;
    page.Right = g.RightMargin;
    page.Bottom = g.BottomMargin;
    page.Portrait = g.Portrait;

    const TPageSetupOutcome outcome = m_show(page);
    m_pageParams = outcome.Params;
    m_accepted = outcome.Accepted;
    if (!m_accepted)
        return;

    TPageFormat after = outcome.Params;
    if (!after.Portrait)
        std::swap(after.HeightMM, after.WidthMM);
    const QPoint shift(Units::MMToPixels(after.LeftMM - oldLeft), Units::MMToPixels(after.TopMM - oldTop));
    QList<TPageSetupCommand::TElementMove> moves;
    for (TfrmTemplEditor *pageEditor : std::as_const(doc.PageEditors)) {
        for (QWidget *element : pageEditor->Elements())
            moves.append({ element, element->pos(), element->pos() + shift });
    }
    // Even an unchanged set-up confirmed with OK is an edit: the save commands follow.
    m_window.PushEdit(new TPageSetupCommand(this, doc.PageFormat, after, moves));
}

void TPageSetupCommands::ApplyPageSetup(const TPageFormat &format, const QList<TPlace> &places)
{
    TTemplateDocument &doc = m_window.Doc();
    {
        TBusyPages busy(doc);
        TfrmTemplEditor *shown = doc.CurrentEditor;
        QWidget *current = shown ? shown->CurrentElement() : nullptr;
        for (const TPlace &place : places) {
            if (place.Element)
                place.Element->move(place.Position);
        }
        for (TfrmTemplEditor *editor : std::as_const(doc.PageEditors)) {
            editor->setUpdatesEnabled(false);
            editor->DesignPanel()->horizontalScrollBar()->setValue(0);
            editor->DesignPanel()->verticalScrollBar()->setValue(0);
            editor->SetPageGeometry(editor->Page()->Color(), format);
            editor->setUpdatesEnabled(true);
        }
        doc.PageFormat = format;
        if (shown && current)
            shown->SetCurrentElement(current);
    }
    // The status texts wait while the pages are busy: the new size shows now,
    // after an undo or a redo as after the dialog.
    if (TfrmTemplEditor *shown = doc.CurrentEditor)
        shown->RefreshStatus();
    if (m_panel)
        m_panel->FillTemplatePanel();
}
