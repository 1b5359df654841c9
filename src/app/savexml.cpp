// Writing the window's template to a file: save, save as and the writer.
#include "app/templatefilecommands.h"

#include "app/formulawarnings.h"
#include "app/langtext.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/templatepanel.h"
#include "app/templatesnapshot.h"
#include "document/doctemplate.h"

#include <QDir>
#include <QFileInfo>

bool TTemplateFileCommands::SaveAsDocumentProcedure()
{
    TTemplateDocument &doc = m_window.Doc();
    m_panel->PostEdit();
    if (doc.TemplateName().trimmed().isEmpty() || doc.BlankName().trimmed().isEmpty()) {
        Ask(QStringLiteral("Внимание"),
            QStringLiteral("Отсутсвует описание шаблона.\n\rСохранение отменено."), mbsOk, mkInformation);
        m_window.ShowTemplateTab();
        m_window.MarkChangedBeyondUndo();
        return false;
    }
    const QString path = m_window.Screen().PickTemplateFile(true, QStringLiteral("Cохранить шаблон как"),
        m_window.State().LastFolder, doc.TemplateName(), doc.FileName());
    if (path.isEmpty())
        return false;
    if (path != doc.FileName()) {
        // Another file is another template.
        doc.SetGuid(QString());
    } else if (Ask(QStringLiteral("Внимание"),
                   QStringLiteral("Перезаписать существующий файл %1 ?").arg(QFileInfo(path).fileName()),
                   mbsYesNo, mkQuestion)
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
    m_panel->PostEdit();
    m_window.CloseInspectorEditors(); // the element inspector posts its open edit too

    TDocTemplate tpl;
    // The header holds 0 to 655.35 mm; anything else would be written as a wrong page.
    QString refused;
    if (!FillTemplateSnapshot(m_window.Doc(), tpl, &refused)) {
        Ask(QStringLiteral("Ошибка"), refused + QStringLiteral("\r\nСохранение отменено."), mbsOk, mkError);
        return false;
    }
    const TGraphList &graphs = tpl.Graphs();
    if (graphs.EvalFunc().isEmpty())
        Ask(QStringLiteral("Внимание"),
            QStringLiteral("Сохраняемый шаблон полиса не содержит расчетной формулы !"), mbsOk, mkWarning);
    if (const QString warning = FormulaSaveWarning(graphs.EvalFunc()); !warning.isEmpty())
        Ask(LangText(QStringLiteral("Внимание||Увага")), warning, mbsOk, mkWarning);

    if (!tpl.SaveToFile(path)) {
        // Nothing was replaced; the changes are still unsaved.
        Ask(QStringLiteral("Ошибка"),
            QStringLiteral("Не удалось сохранить шаблон в файл %1\r\n%2")
                .arg(QDir::toNativeSeparators(path), tpl.LastError()),
            mbsOk, mkError);
        return false;
    }
    ReportCutValues(tpl.CutReport());
    // The identifier written stays the template's until it is saved elsewhere.
    doc.SetGuid(tpl.Guid());
    doc.SetFileName(path);
    m_window.UpdateCaption();
    m_panel->FillTemplatePanel();
    doc.SetSaved();
    m_window.UpdateSaveState();
    doc.SetDocState(dsNewUntouched);
    Q_EMIT TemplateSaved(path);
    return true;
}
