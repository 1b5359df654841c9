// Reading a template file into the main window.
#include "app/templatefilecommands.h"

#include "app/formulawarnings.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/pagecommands.h"
#include "app/templatepanel.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "document/pageformat.h"
#include "elements/ctpage.h"
#include "elements/elementregistry.h"
#include "elements/units.h"
#include "refdata/dictionarytranslation.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include <optional>

namespace {
QString BrokenTemplateMessage(const QString &path)
{
    return QStringLiteral("Нарушена структура шаблона: %1\r\nПроверьте, верно ли указано имя файла.")
        .arg(QFileInfo(path).fileName());
}

// The file read and checked, or the message that says why not.
QString ReadTemplate(TDocTemplate &tpl, const QString &path, int maxPages)
{
    QString message;
    switch (tpl.Load(path, &message)) {
    case TDocTemplate::TLoadStatus::FileError:
        return message.isEmpty() ? path : message;
    case TDocTemplate::TLoadStatus::BrokenStructure:
        return BrokenTemplateMessage(path);
    case TDocTemplate::TLoadStatus::Loaded:
        // More sheets than a template can have is a broken file, not a
        // reason to build thousands of pages.
        if (tpl.Graphs().PageCount() > maxPages || tpl.Graphs().PageCount() < 1)
            return BrokenTemplateMessage(path);
        return QString();
    }
    return BrokenTemplateMessage(path);
}
} // namespace

bool TTemplateFileCommands::LoadRecords(TDocTemplate &tpl, QList<QPointer<QWidget>> *hidden)
{
    TTemplateDocument &doc = m_window.Doc();
    TGraphList &graphs = tpl.Graphs();
    doc.SetPageFormat(PageFormatOf(graphs));
    doc.SetPageColor(tpl.PageColor);
    if (doc.CurrentEditor())
        doc.CurrentEditor()->SetPageGeometry(tpl.PageColor, doc.PageFormat());

    doc.SetCountries(tpl.Countries());
    const int pageCount = graphs.PageCount();
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1)
            m_pages->AddPage(doc.PageFormat(), tpl.PageColor);
        TfrmTemplEditor *editor = doc.CurrentEditor();
        if (!editor)
            continue;
        graphs.SelectPage(page);
        m_pages->SetColorButton(tpl.PageColor);
        // Elements placed on a page out of sight are not shown one by one
        // (and hidden again when the next page is added).
        if (QWidget *sheet = editor->Page(); sheet && !sheet->isHidden()) {
            sheet->hide();
            hidden->append(sheet);
        }
        // Records in ascending ID: a gap in the numbering loses no record.
        const QList<TGraph *> records = graphs.RecordsOfPage(page);
        for (TGraph *record : records) {
            if (record->CellType() == ElementRegistry::KindTable) {
                doc.AddTable(record->PassThroughCopy());
                continue;
            }
            QWidget *element = editor->CreateElement(record->CellType(), record->ElemName(),
                Units::MMToPixels(record->MM(TGraphField::Left)),
                Units::MMToPixels(record->MM(TGraphField::Top)),
                Units::MMToPixels(record->MM(TGraphField::Width)),
                Units::MMToPixels(record->MM(TGraphField::Height)));
            if (!element)
                continue;
            record->ApplyTo(element);
            ApplyDictionaryCaptions(element);
            ElementRegistry::ApplyReadDefaults(element);
        }
    }
    return true;
}

bool TTemplateFileCommands::LoadXML(const QString &path)
{
    TTemplateDocument &doc = m_window.Doc();
    // The new file is read and checked before anything of the open template
    // goes: a file that cannot be read leaves it exactly as it was.
    std::optional<TDocTemplate> read;
    const auto readFile = [&] {
        read.emplace();
        QString error;
        {
            const TBusyCursor wait(m_window.Screen());
            error = ReadTemplate(*read, path, TPageCommands::MaxPages);
        }
        if (error.isEmpty())
            return true;
        Ask(QStringLiteral("Ошибка"), error, mbsOk, mkError);
        return false;
    };
    if (!readFile())
        return false;
    if (doc.DocState() == dsTouched) {
        if (Ask(QStringLiteral("Внимание"),
                QStringLiteral("Сохранить данные прежде чем загрузить новый документ ?"), mbsYesNo,
                mkQuestion)
            == mrYes) {
            // A save that did not complete keeps the template shown. The save
            // may have written the very file chosen: what is shown next is
            // what is on disk now.
            if (!SaveDocument() || !readFile())
                return false;
        }
    }
    TDocTemplate &tpl = *read;

    const bool gridShown = m_pages->SetContourGrid(false);
    m_window.SetStatusText(0, QStringLiteral("Ожидайте, идет загрузка документа ..."));
    if (QLabel *status = m_window.StatusPanel(0))
        status->repaint();

    QTabWidget *tabs = m_window.PageControl();
    std::optional<QSignalBlocker> pagesQuiet(tabs);
    std::optional<QSignalBlocker> listQuiet(m_window.ElementList());
    doc.SetDocShown(false);
    QList<QPointer<QWidget>> hiddenPages;
    NewDocumentProcedure();
    {
        doc.SetBusy(true);
        const TBusyCursor wait(m_window.Screen());
        tabs->setUpdatesEnabled(false);
        doc.SetFileName(path);
        doc.SetGuid(tpl.Guid());
        // An empty name or blank keeps the new template's.
        if (!tpl.TemplateName.isEmpty())
            doc.SetTemplateName(tpl.TemplateName);
        if (!tpl.BlankName.isEmpty())
            doc.SetBlankName(tpl.BlankName);
        doc.SetLanguage(tpl.Graphs().LanguageIndex());
        doc.SetEvalFunc(tpl.Graphs().EvalFunc());
        {
            // Filled by the page change below, once, for the page shown.
            struct THeldList
            {
                TfrmTemplate &window;
                ~THeldList() { window.HoldElementList(false); }
            } held { m_window };
            m_window.HoldElementList(true);
            LoadRecords(tpl, &hiddenPages);
        }
        m_window.SetStatusText(0, QString());
        doc.SetBusy(false);
    }
    if (TMRUFileList *mru = m_window.MRUFiles())
        mru->Add(path);
    m_window.UpdateCaption();

    m_panel->FillTemplatePanel();
    doc.SetDocShown(true);
    pagesQuiet.reset();
    listQuiet.reset();
    tabs->setUpdatesEnabled(true);
    m_pages->SetContourGrid(gridShown);
    // The pages come back where that shows no element twice: those of tabs
    // out of sight before the first tab is made current (its page then shows
    // its elements once, and is in sight when it takes the focus), the last
    // tab's after it went out of sight.
    QWidget *lastInSight = tabs->currentIndex() > 0 ? tabs->currentWidget() : nullptr;
    const auto showPages = [&](bool inLastTab) {
        for (const QPointer<QWidget> &sheet : std::as_const(hiddenPages)) {
            if (sheet && (lastInSight && lastInSight->isAncestorOf(sheet)) == inLastTab)
                sheet->show();
        }
    };
    showPages(false);
    if (tabs->count() > 0) {
        if (tabs->currentIndex() != 0)
            tabs->setCurrentIndex(0); // runs pcEditorChange
        else
            m_pages->pcEditorChange();
    }
    showPages(true);
    // Reading is no edit: the template starts its history here.
    doc.ResetHistory();
    m_window.UpdateSaveState();
    ReportCutValues(tpl.CutReport());
    Q_EMIT TemplateShown(path);
    return true;
}
