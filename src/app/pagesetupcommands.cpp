// The page set-up command of the main window.
#include "app/pagesetupcommands.h"

#include "app/helphook.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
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

// Busy while the pages are rebuilt, cleared however that ends.
struct TBusyPages
{
    TTemplateDocument &doc;
    explicit TBusyPages(TTemplateDocument &d)
        : doc(d)
    {
        // Busy is set before the cursor changes and cleared only after the cursor is restored. The
        // document therefore stays busy for the whole rebuild, whether the scope ends normally or
        // by unwinding.
        doc.SetBusy(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TBusyPages()
    {
        QApplication::restoreOverrideCursor();
        doc.SetBusy(false);
    }
};

} // namespace

// The system paper source is used until SetPaperSource replaces it. ShowDialog dereferences it, so
// a replacement must not be null.
TPageSetupCommands::TPageSetupCommands(TfrmTemplate &window, TTemplatePanel *panel)
    : QObject(&window)
    , m_window(window)
    , m_panel(panel)
    , m_source(std::make_unique<TSystemPaperSource>())
{
    setObjectName(QStringLiteral("PageSetupCommands"));
    // The real dialog is the default; SetShowPageSetup can replace it for tests.
    m_show = [this](const TPageGeometry &page) { return ShowDialog(page); };
    QAction *action = window.Actions().acPageSetup;
    connect(action, &QAction::triggered, this, &TPageSetupCommands::tbPageSetup_oldClick);
    connect(&window, &TfrmTemplate::UpdateActions, this, &TPageSetupCommands::UpdateActions);
    // Called once here so the action is right before the window's first UpdateActions signal.
    UpdateActions();
}

TPageSetupCommands::~TPageSetupCommands() = default;

void TPageSetupCommands::SetPaperSource(std::unique_ptr<TPaperSource> source)
{
    // The previous source is destroyed here.
    m_source = std::move(source);
}

void TPageSetupCommands::UpdateActions()
{
    // Page set-up starts from the current editor's geometry, so the action is off while no page
    // editor is current.
    m_window.Actions().acPageSetup->setEnabled(m_window.Doc().CurrentEditor() != nullptr);
}

TPageSetupOutcome TPageSetupCommands::ShowDialog(const TPageGeometry &page)
{
    const auto message = [this](const QString &caption, const QString &text, bool warning) {
        // Warnings get the warning kind and everything else information, always with an OK button
        // only.
        m_window.ShowMessage(caption, text, mbsOk, warning ? mkWarning : mkInformation);
    };
    return ShowPageSetup(
        *m_source, page, &m_window, message, [] { HelpHook(hcContext, TPageSetup::HelpTopic); });
}

void TPageSetupCommands::tbPageSetup_oldClick()
{
    TTemplateDocument &doc = m_window.Doc();
    TfrmTemplEditor *editor = doc.CurrentEditor();
    if (!editor)
        return;
    const TPageGeometry &page = editor->PageGeometry();
    // The old margins are rounded to whole millimetres like the new format, so the shift compares
    // like with like. For example, a left margin going from 10 to 15 mm moves every element right
    // by MMToPixels(5).
    const int oldLeft = TPageGeometry::WholeMM(page.LeftMargin);
    const int oldTop = TPageGeometry::WholeMM(page.TopMargin);

    const TPageSetupOutcome outcome = m_show(page);
    // Stored even when the dialog is cancelled, so PageParams reflects the last dialog either way.
    m_pageParams = outcome.Page.Upright().ToWholeMM();
    m_accepted = outcome.Accepted;
    if (!m_accepted)
        return;

    const TPageFormat after = outcome.Page.ToWholeMM();
    const QPoint shift(Units::MMToPixels(after.LeftMM - oldLeft), Units::MMToPixels(after.TopMM - oldTop));
    QList<TPageSetupCommand::TElementMove> moves;
    // Elements of every page move, not only the current page's, because the format applies to all
    // pages.
    for (TfrmTemplEditor *pageEditor : std::as_const(doc.PageEditors())) {
        for (QWidget *element : pageEditor->Elements())
            moves.append({ element, element->pos(), element->pos() + shift });
    }
    // Even an unchanged set-up confirmed with OK is an edit: the save commands follow.
    QPointer<TPageSetupCommands> self(this);
    // The command may outlive this object on the undo stack. Through the guarded pointer, an undo
    // or redo after its destruction does nothing.
    const auto apply = [self](const TPageFormat &format, const QList<TPageSetupCommand::TPlace> &places) {
        if (self)
            self->ApplyPageSetup(format, places);
    };
    // Undo restores the document's stored format, not the geometry the dialog was opened with.
    m_window.PushEdit(new TPageSetupCommand(apply, doc.PageFormat(), after, moves));
    ReportElementsOff();
}

QStringList TPageSetupCommands::ElementsOffPrintableArea() const
{
    QStringList names;
    const TTemplateDocument &doc = m_window.Doc();
    for (qsizetype p = 0; p < doc.PageEditors().size(); ++p) {
        const TfrmTemplEditor *editor = doc.PageEditors().at(p);
        const TPageGeometry &g = editor->PageGeometry();
        // Sheet and printable area are compared directly with element->geometry(). A sheet 210
        // wide with margins 20 left and 10 right gives a printable area starting at 20 and 180
        // wide.
        const QRect sheet(0, 0, g.PaperWidth, g.PaperHeight);
        const QRect printable = sheet.adjusted(g.LeftMargin, g.TopMargin, -g.RightMargin, -g.BottomMargin);
        for (QWidget *element : editor->Elements()) {
            // Every element must lie on the sheet. Only those whose Printable property is true
            // must also lie in the printable area, and an element without the property reads as
            // false. Page numbers are counted from 1.
            const bool printed = element->property("Printable").toBool();
            if (!sheet.contains(element->geometry()) || (printed && !printable.contains(element->geometry())))
                names << QStringLiteral("%1 (лист %2)").arg(element->objectName()).arg(p + 1);
        }
    }
    return names;
}

// Said at once, while the change is in mind: printed there, these elements
// would be cut off or missed.
void TPageSetupCommands::ReportElementsOff()
{
    QStringList names = ElementsOffPrintableArea();
    if (names.isEmpty())
        return;
    // At most 15 names are listed. With 20 elements off, the message shows 15 names followed by "и
    // ещё 5".
    constexpr qsizetype Shown = 15;
    const qsizetype more = names.size() - Shown;
    if (more > 0) {
        names = names.mid(0, Shown);
        names << QStringLiteral("и ещё %1").arg(more);
    }
    m_window.ShowMessage(QStringLiteral("Внимание"),
        QStringLiteral("На новом листе вне области печати оказались элементы:\r\n%1")
            .arg(names.join(QStringLiteral(", "))),
        mbsOk, mkWarning);
}

void TPageSetupCommands::ApplyPageSetup(
    const TPageFormat &format, const QList<TPageSetupCommand::TPlace> &places)
{
    TTemplateDocument &doc = m_window.Doc();
    {
        TBusyPages busy(doc);
        // The current element is taken before anything moves and set again once every page has its
        // new geometry.
        TfrmTemplEditor *shown = doc.CurrentEditor();
        QWidget *current = shown ? shown->CurrentElement() : nullptr;
        for (const TPageSetupCommand::TPlace &place : places) {
            // Elements destroyed since the command was made are skipped.
            if (place.Element)
                place.Element->move(place.Position);
        }
        for (TfrmTemplEditor *editor : std::as_const(doc.PageEditors())) {
            // Each page repaints once: painting is off while its scroll bars return to the origin
            // and its geometry is reset. The page keeps its own colour.
            editor->setUpdatesEnabled(false);
            editor->DesignPanel()->horizontalScrollBar()->setValue(0);
            editor->DesignPanel()->verticalScrollBar()->setValue(0);
            editor->SetPageGeometry(editor->Page()->Color(), format);
            editor->setUpdatesEnabled(true);
        }
        // The document's format is stored after every editor; the next set-up command records it
        // as its Before.
        doc.SetPageFormat(format);
        if (shown && current)
            shown->SetCurrentElement(current);
    }
    // The status texts wait while the pages are busy: the new size shows now,
    // after an undo or a redo as after the dialog.
    if (TfrmTemplEditor *shown = doc.CurrentEditor())
        shown->RefreshStatus();
    // The panel is optional and is refilled only when one was given.
    if (m_panel)
        m_panel->FillTemplatePanel();
}
