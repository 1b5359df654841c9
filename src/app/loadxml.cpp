// Reading a template file into the main window.
#include "app/templatefilecommands.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/templatepanel.h"
#include "core/propertyaccess.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/elementregistry.h"
#include "elements/units.h"
#include "formula/formulaparser.h"
#include "refdata/dictionarytranslation.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>

#include <optional>

namespace {
// Hourglass for the length of the read.
struct TWaitCursor
{
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString BrokenTemplateMessage(const QString &path)
{
    return QStringLiteral("Нарушена структура шаблона: %1\r\nПроверьте, верно ли указано имя файла.")
        .arg(QFileInfo(path).fileName());
}
} // namespace

bool TTemplateFileCommands::LoadRecords(TDocTemplate &tpl)
{
    TDocumentFields &doc = m_window.Doc();
    TGraphList &graphs = tpl.Graphs();
    const bool portrait = graphs.Landscape() == 0;
    // A landscape file stays landscape when it is written again.
    doc.Portrait = portrait;
    const double height = graphs.PageParam(TGraphList::PageHeight);
    const double width = graphs.PageParam(TGraphList::PageWidth);
    const double bottom = graphs.PageParam(TGraphList::BottomMargin);
    const double right = graphs.PageParam(TGraphList::RightMargin);
    const double top = graphs.PageParam(TGraphList::TopMargin);
    const double left = graphs.PageParam(TGraphList::LeftMargin);
    if (doc.CurrentEditor)
        doc.CurrentEditor->SetPageGeometry(tpl.PageColor, portrait, height, width, bottom, right, top, left);

    m_passThrough.Countries = tpl.Countries();
    const int pageCount = graphs.PageCount();
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1)
            AddPage(tpl.PageColor, portrait, height, width, bottom, right, top, left);
        TfrmTemplEditor *editor = doc.CurrentEditor;
        if (!editor)
            continue;
        graphs.SelectPage(page);
        SetColorButton(tpl.PageColor);
        // Records in ascending ID: a gap in the numbering loses no record.
        const QList<TGraph *> records = graphs.RecordsOfPage(page);
        for (TGraph *record : records) {
            if (record->CellType() == ElementRegistry::KindTable) {
                m_passThrough.Tables.push_back(record->PassThroughCopy());
                continue;
            }
            QWidget *element = editor->CreateElement(
                record->CellType(), record->ElemName(), Units::MMToPixels(record->MM(TGraphField::Left)),
                Units::MMToPixels(record->MM(TGraphField::Top)), Units::MMToPixels(record->MM(TGraphField::Width)),
                Units::MMToPixels(record->MM(TGraphField::Height)));
            if (!element)
                continue;
            record->ApplyTo(element);
            ApplyDictionaryCaptions(element);
            if (record->CellType() == ElementRegistry::KindLabel)
                PropertyAccess::WriteBool(element, QStringLiteral("Transparent"), true);
        }
    }
    return true;
}

bool TTemplateFileCommands::LoadXML(const QString &path)
{
    TDocumentFields &doc = m_window.Doc();
    if (doc.DocState == dsTouched) {
        if (Ask(QStringLiteral("Внимание"), QStringLiteral("Сохранить данные прежде чем загрузить новый документ ?"),
                mbsYesNo, mkQuestion)
            == mrYes) {
            // A save that did not complete keeps the template shown.
            if (!SaveDocument())
                return false;
        }
    }

    doc.SavedGridState = SetContourGrid(false);
    m_window.SetStatusText(0, QStringLiteral("Ожидайте, идет загрузка документа ..."));
    if (QLabel *status = m_window.StatusPanel(0))
        status->repaint();

    QTabWidget *tabs = m_window.PageControl();
    std::optional<QSignalBlocker> pagesQuiet(tabs);
    std::optional<QSignalBlocker> listQuiet(m_window.ElementList());
    doc.DocShown = false;
    NewDocumentProcedure();

    TDocTemplate tpl;
    QString error;
    bool loaded = false;
    {
        doc.Busy = true;
        const TWaitCursor wait;
        tabs->setUpdatesEnabled(false);
        QString message;
        switch (tpl.Load(path, &message)) {
        case TDocTemplate::TLoadStatus::FileError:
            error = message.isEmpty() ? path : message;
            break;
        case TDocTemplate::TLoadStatus::BrokenStructure:
            error = BrokenTemplateMessage(path);
            break;
        case TDocTemplate::TLoadStatus::Loaded:
            // More sheets than a template can have is a broken file, not a
            // reason to build thousands of pages.
            if (tpl.Graphs().PageCount() > MaxPages) {
                error = BrokenTemplateMessage(path);
                break;
            }
            doc.TemplateFileName = path;
            doc.TemplateGuid = tpl.Guid();
            m_panel->SetLanguageIndex(tpl.Graphs().LanguageIndex());
            m_panel->SetEvalFunc(tpl.Graphs().EvalFunc());
            m_window.FormulaParser()->Parse(tpl.Graphs().EvalFunc());
            loaded = LoadRecords(tpl);
            break;
        }
        m_window.SetStatusText(0, QString());
        doc.Busy = false;
    }
    // A file that could not be read leaves the recent-files list as it was.
    if (loaded) {
        if (TMRUFileList *mru = m_window.MRUFiles())
            mru->Add(path);
    }
    m_window.UpdateCaption();

    // Clean-up, whatever happened above.
    m_panel->FillTemplatePanel(loaded ? tpl.TemplateName : QString(), loaded ? tpl.BlankName : QString());
    doc.DocShown = true;
    pagesQuiet.reset();
    listQuiet.reset();
    tabs->setUpdatesEnabled(true);
    SetContourGrid(doc.SavedGridState);
    if (tabs->count() > 0) {
        if (tabs->currentIndex() != 0)
            tabs->setCurrentIndex(0); // runs pcEditorChange
        else
            pcEditorChange();
    }
    doc.Modified = false;
    m_window.UpdateSaveState();

    if (!error.isEmpty())
        Ask(QStringLiteral("Ошибка"), error, mbsOk, mkError);
    else if (loaded)
        ReportCutValues(tpl.CutReport());
    return loaded;
}
