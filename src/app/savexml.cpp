// Writing the window's template to a file: save, save as and the writer.
#include "app/templatefilecommands.h"

#include "app/formulawarnings.h"
#include "app/langtext.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/pageparams.h"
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
    TTemplateDocument &doc = m_window.Doc();
    m_panel->PostEdit();
    if (doc.TemplateName().trimmed().isEmpty() || doc.BlankName().trimmed().isEmpty()) {
        Ask(QStringLiteral("Внимание"), QStringLiteral("Отсутсвует описание шаблона.\n\rСохранение отменено."), mbsOk,
            mkInformation);
        m_window.ShowTemplateTab();
        m_window.MarkChangedBeyondUndo();
        return false;
    }
    const QString path = m_askSavePath
        ? m_askSavePath(QStringLiteral("Cохранить шаблон как"), m_window.LastFolder(), doc.TemplateName())
        : QString();
    if (path.isEmpty())
        return false;
    if (path != doc.FileName) {
        // Another file is another template.
        doc.Guid.clear();
    } else if (Ask(QStringLiteral("Внимание"),
                   QStringLiteral("Перезаписать существующий файл %1 ?").arg(QFileInfo(path).fileName()), mbsYesNo,
                   mkQuestion)
               != mrYes) {
        return false;
    }
    if (!SaveXML(path))
        return false;
    if (TMRUFileList *mru = m_window.MRUFiles())
        mru->Add(path);
    return true;
}

bool TTemplateFileCommands::SaveXML(const QString &path)
{
    TTemplateDocument &doc = m_window.Doc();
    QTabWidget *tabs = m_window.PageControl();
    m_panel->PostEdit();
    m_window.CloseInspectorEditors(); // the element inspector posts its open edit too

    TDocTemplate tpl;
    tpl.SetGuid(doc.Guid);
    tpl.TemplateName = doc.TemplateName();
    tpl.BlankName = doc.BlankName();
    tpl.SetCountries(doc.Countries);
    TGraphList &graphs = tpl.Graphs();
    if (TfrmTemplEditor *editor = doc.CurrentEditor) {
        tpl.PageColor = editor->Page()->Color();
        // The page keeps its geometry in pixels; the file takes what they measure.
        // The header holds 0 to 655.35 mm; anything else would be written as a wrong page.
        QString refused;
        if (!FillPageParams(graphs, *editor, &refused)) {
            Ask(QStringLiteral("Ошибка"), refused + QStringLiteral("\r\nСохранение отменено."), mbsOk, mkError);
            return false;
        }
    }
    graphs.SetPageCount(tabs->count());
    graphs.SetLanguageIndex(doc.Language());
    graphs.SetEvalFunc(doc.EvalFunc());
    if (graphs.EvalFunc().isEmpty())
        Ask(QStringLiteral("Внимание"), QStringLiteral("Сохраняемый шаблон полиса не содержит расчетной формулы !"),
            mbsOk, mkWarning);
    if (const QString warning = FormulaSaveWarning(graphs.EvalFunc()); !warning.isEmpty())
        Ask(LangText(QStringLiteral("Внимание||Увага")), warning, mbsOk, mkWarning);
    graphs.SetLandscape(doc.PageFormat.Portrait ? 0 : 1);

    for (int p = 0; p < doc.PageEditors.size(); ++p) {
        TfrmTemplEditor *editor = doc.PageEditors.at(p);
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
    for (const TGraph &table : doc.Tables) {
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
        return false;
    }
    ReportCutValues(tpl.CutReport());
    // The identifier written stays the template's until it is saved elsewhere.
    doc.Guid = tpl.Guid();
    doc.FileName = path;
    m_window.UpdateCaption();
    m_panel->FillTemplatePanel();
    doc.SetSaved();
    m_window.UpdateSaveState();
    doc.DocState = dsNewUntouched;
    return true;
}
