/*
 * Adds a template check to the main window's "Файл" menu. When triggered, it copies each page's
 * elements into a temporary TDocTemplate and runs TTemplateCheck::Run on it with a dictionary
 * lookup. The problems go to a non-modal dialog that is created once and refilled on later runs.
 * The dialog calls back into SelectElement, which finds the element among the page editors,
 * switches to its tab and selects it there. The command is a child of the window, so it lives as
 * long as the window does.
 */
#include "app/templatecheckcommand.h"

#include "app/mainwindow.h"
#include "app/pageparams.h"
#include "app/templatecheckdialog.h"
#include "app/templatefilecommands.h"
#include "app/templatepanel.h"
#include "app/templatesnapshot.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "document/referencelookup.h"
#include "elements/units.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

TTemplateCheckCommand *TTemplateCheckCommand::Install(TfrmTemplate &window)
{
    return new TTemplateCheckCommand(window);
}

TTemplateCheckCommand::TTemplateCheckCommand(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
    , m_action(new QAction(QStringLiteral("Проверить шаблон"), &window))
{
    setObjectName(QStringLiteral("TemplateCheckCommand"));
    m_action->setObjectName(QStringLiteral("acCheckTemplate"));
    m_action->setToolTip(QStringLiteral("Найти то, что при печати не выйдет или выйдет неверно"));
    // After "Сохранить как" in the "Файл" menu.
    if (auto *menu = window.menuBar()->findChild<QMenu *>(QStringLiteral("mmFile"))) {
        const QList<QAction *> actions = menu->actions();
        // If acSaveAs is not in the menu (at is -1) or is its last item, insertAction gets nullptr
        // and appends the action. For example, with [New, Open, Save, SaveAs], at is 3 and 3+1
        // equals the size, so the action is appended.
        const qsizetype at = actions.indexOf(window.Actions().acSaveAs);
        menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr, m_action);
    }
    connect(m_action, &QAction::triggered, this, &TTemplateCheckCommand::acCheckTemplateExecute);
}

void TTemplateCheckCommand::BuildDocument(TDocTemplate &tpl) const
{
    const TTemplateDocument &doc = m_window.Doc();
    TGraphList &graphs = tpl.Graphs();
    // Page parameters come from the current editor only, and are skipped while no page is shown.
    if (const TfrmTemplEditor *editor = doc.CurrentEditor())
        FillPageParams(graphs, *editor);
    graphs.SetEvalFunc(doc.EvalFunc());
    graphs.SetPageCount(int(doc.PageEditors().size()));
    // SelectPage counts from 1, so PageEditors index 0 becomes page 1; the records added next
    // belong to that page.
    for (int p = 0; p < doc.PageEditors().size(); ++p) {
        graphs.SelectPage(p + 1);
        // Unnamed elements too: the save would drop them, the check says so.
        for (QWidget *element : doc.PageEditors().at(p)->Elements())
            graphs.Add(SnapshotRecordOf(element));
    }
}

int TTemplateCheckCommand::acCheckTemplateExecute()
{
    TDocTemplate tpl;
    BuildDocument(tpl);
    const QList<TTemplateCheck::Problem> problems = TTemplateCheck::Run(tpl, DictionaryLookup());
    // m_dialog is a QPointer, so a destroyed dialog reads as null and a new one is made; otherwise
    // the existing one is reused.
    if (!m_dialog)
        m_dialog = new TTemplateCheckDialog([this](QObject *element) { SelectElement(element); }, &m_window);
    m_dialog->ShowProblems(problems);
    // show() rather than exec() keeps the designer usable while the list is open; raise() brings
    // an already open list to the front.
    m_dialog->show();
    m_dialog->raise();
    return int(problems.size());
}

void TTemplateCheckCommand::SelectElement(QObject *element)
{
    const QList<TfrmTemplEditor *> &editors = m_window.Doc().PageEditors();
    // Matching is by pointer identity; an element no longer on any page matches nothing, and the
    // call does nothing.
    for (int p = 0; p < editors.size(); ++p) {
        for (QWidget *candidate : editors.at(p)->Elements()) {
            if (candidate != element)
                continue;
            // The tab index set is the page's position in PageEditors, so tabs are taken to be in
            // page order.
            m_window.PageControl()->setCurrentIndex(p);
            editors.at(p)->SelectElement(candidate);
            return;
        }
    }
}
