#include "app/templatesnapshot.h"

#include "app/pageparams.h"
#include "app/templatedocument.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/ctpage.h"
#include "refdata/dictionarytranslation.h"

#include <memory>

// The element keeps the display names it shows.
std::unique_ptr<TGraph> SnapshotRecordOf(QObject *element)
{
    using F = TGraphField;
    auto record = std::make_unique<TGraph>(element);
    const TDictionaryKeys keys = DictionaryKeysOf(element);
    if (keys.DBField)
        record->SetStr(F::DBField, *keys.DBField);
    if (keys.DatasetID)
        record->SetNum(F::DatasetID, *keys.DatasetID);
    if (keys.RefID)
        record->SetNum(F::RefID, *keys.RefID);
    if (keys.RefField)
        record->SetStr(F::RefField, *keys.RefField);
    return record;
}

bool FillTemplateSnapshot(const TTemplateDocument &doc, TDocTemplate &tpl, QString *refused)
{
    const int pageCount = int(doc.PageEditors().size());
    tpl.SetGuid(doc.Guid());
    tpl.TemplateName = doc.TemplateName();
    tpl.BlankName = doc.BlankName();
    tpl.SetCountries(doc.Countries());
    TGraphList &graphs = tpl.Graphs();
    if (TfrmTemplEditor *editor = doc.CurrentEditor()) {
        tpl.PageColor = editor->Page()->Color();
        // The page keeps its geometry in pixels; the file takes what they measure.
        if (!FillPageParams(graphs, *editor, refused))
            return false;
    }
    graphs.SetPageCount(pageCount);
    graphs.SetLanguageIndex(doc.Language());
    graphs.SetEvalFunc(doc.EvalFunc());
    graphs.SetLandscape(doc.PageFormat().Portrait ? 0 : 1);

    for (int p = 0; p < doc.PageEditors().size(); ++p) {
        TfrmTemplEditor *editor = doc.PageEditors().at(p);
        graphs.SelectPage(p + 1);
        const QList<QWidget *> elements = editor->Elements();
        for (QWidget *element : elements) {
            if (element->objectName().isEmpty())
                continue;
            graphs.Add(SnapshotRecordOf(element));
        }
    }
    // Tables follow the elements of their page; those of a deleted page go with it.
    for (const TGraph &table : doc.Tables()) {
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
