// Writing the window's template to a file: save, save as and the writer.
#include "app/templatefilecommands.h"

#include "app/formulawarnings.h"
#include "app/langtext.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatepanel.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/ctpage.h"
#include "elements/units.h"
#include "refdata/dictionarytranslation.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

bool TTemplateFileCommands::SaveAsDocumentProcedure()
{
    TDocumentFields &doc = m_window.Doc();
    m_panel->PostEdit();
    if (m_panel->TemplateName().trimmed().isEmpty() || m_panel->BlankName().trimmed().isEmpty()) {
        Ask(QStringLiteral("Внимание"), QStringLiteral("Отсутсвует описание шаблона.\n\rСохранение отменено."), mbsOk,
            mkInformation);
        m_window.ShowTemplateTab();
        m_window.MarkModified();
        return false;
    }
    const QString path = m_askSavePath
        ? m_askSavePath(QStringLiteral("Cохранить шаблон как"), doc.LastFolder, m_panel->TemplateName())
        : QString();
    if (path.isEmpty())
        return false;
    if (path != doc.TemplateFileName) {
        // Another file is another template.
        doc.TemplateGuid.clear();
    } else if (Ask(QStringLiteral("Внимание"),
                   QStringLiteral("Перезаписать существующий файл %1 ?").arg(QFileInfo(path).fileName()), mbsYesNo,
                   mkQuestion)
               != mrYes) {
        return false;
    }
    if (!SaveXML(path))
        return false;
    doc.Modified = false;
    m_window.UpdateSaveState();
    return true;
}

bool TTemplateFileCommands::SaveXML(const QString &path)
{
    TDocumentFields &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    m_panel->PostEdit();

    TDocTemplate tpl;
    tpl.SetGuid(doc.TemplateGuid);
    tpl.TemplateName = m_panel->TemplateName();
    tpl.BlankName = m_panel->BlankName();
    tpl.SetCountries(m_passThrough.Countries);
    TGraphList &graphs = tpl.Graphs();
    if (TfrmTemplEditor *editor = doc.CurrentEditor) {
        tpl.PageColor = editor->Page()->Color();
        const TPageGeometry &g = editor->PageGeometry();
        const QRect area = editor->PrintableArea();
        graphs.SetPageParam(TGraphList::PageHeight, Units::PixelsToMM(g.PaperHeight));
        graphs.SetPageParam(TGraphList::PageWidth, Units::PixelsToMM(g.PaperWidth));
        graphs.SetPageParam(TGraphList::TopMargin, Units::PixelsToMM(area.top()));
        graphs.SetPageParam(TGraphList::LeftMargin, Units::PixelsToMM(area.left()));
        graphs.SetPageParam(TGraphList::BottomMargin, Units::PixelsToMM(g.PaperHeight - area.top() - area.height()));
        graphs.SetPageParam(TGraphList::RightMargin, Units::PixelsToMM(g.PaperWidth - area.left() - area.width()));
    }
    graphs.SetPageCount(tabs->count());
    graphs.SetLanguageIndex(m_panel->LanguageIndex());
    graphs.SetEvalFunc(m_panel->EvalFunc());
    if (graphs.EvalFunc().isEmpty())
        Ask(QStringLiteral("Внимание"), QStringLiteral("Сохраняемый шаблон полиса не содержит расчетной формулы !"),
            mbsOk, mkWarning);
    if (const QString warning = FormulaSaveWarning(graphs.EvalFunc()); !warning.isEmpty())
        Ask(LangText(QStringLiteral("Внимание||Увага")), warning, mbsOk, mkWarning);
    graphs.SetLandscape(doc.Portrait ? 0 : 1);

    for (int p = 0; p < tabs->count(); ++p) {
        TfrmTemplEditor *editor = EditorAt(p);
        if (!editor)
            continue;
        graphs.SelectPage(p + 1);
        const QList<QWidget *> elements = editor->Elements();
        for (QWidget *element : elements) {
            if (element->objectName().isEmpty())
                continue;
            ApplyDictionaryKeys(element);
            graphs.AddElement(element);
        }
    }
    // Tables follow the elements of their page; those of a deleted page go with it.
    for (const TGraph &table : m_passThrough.Tables) {
        if (table.PageNo() < 1 || table.PageNo() > tabs->count())
            continue;
        graphs.SelectPage(table.PageNo());
        TGraph record(table);
        record.SetID(0);
        graphs.Add(record);
    }
    graphs.DropUnnamed();

    if (!tpl.SaveToFile(path)) {
        // Nothing was replaced; the changes are still unsaved.
        Ask(QStringLiteral("Ошибка"),
            QStringLiteral("Не удалось сохранить шаблон в файл %1\r\n%2").arg(QDir::toNativeSeparators(path), tpl.LastError()),
            mbsOk, mkError);
        doc.Modified = true;
        m_window.UpdateSaveState();
        return false;
    }
    ReportCutValues(tpl.CutReport());
    // The identifier written stays the template's until it is saved elsewhere.
    doc.TemplateGuid = tpl.Guid();
    doc.TemplateFileName = path;
    m_window.UpdateCaption();
    m_panel->FillTemplatePanel(tpl.TemplateName, tpl.BlankName);
    doc.DocState = dsNewUntouched;
    doc.Modified = false;
    m_window.UpdateSaveState();
    return true;
}
