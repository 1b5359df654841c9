#include "app/templatesnapshot.h"

#include "app/mainwindow.h"
#include "app/pageparams.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/ctpage.h"
#include "refdata/dictionarytranslation.h"

#include <QTabWidget>

bool FillTemplateSnapshot(TfrmTemplate &window, TDocTemplate &tpl, QString *refused)
{
    TTemplateDocument &doc = window.Doc();
    const int pageCount = window.PageControl()->count();
    tpl.SetGuid(doc.Guid);
    tpl.TemplateName = doc.TemplateName();
    tpl.BlankName = doc.BlankName();
    tpl.SetCountries(doc.Countries);
    TGraphList &graphs = tpl.Graphs();
    if (TfrmTemplEditor *editor = doc.CurrentEditor) {
        tpl.PageColor = editor->Page()->Color();
        // The page keeps its geometry in pixels; the file takes what they measure.
        if (!FillPageParams(graphs, *editor, refused))
            return false;
    }
    graphs.SetPageCount(pageCount);
    graphs.SetLanguageIndex(doc.Language());
    graphs.SetEvalFunc(doc.EvalFunc());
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
        // Unnamed tables are dropped before numbering, so the IDs keep no gap.
        if (table.PageNo() < 1 || table.PageNo() > pageCount || table.ElemName().isEmpty())
            continue;
        graphs.SelectPage(table.PageNo());
        TGraph record(table);
        record.SetID(0);
        graphs.Add(record);
    }
    graphs.DropUnnamed();
    return true;
}
