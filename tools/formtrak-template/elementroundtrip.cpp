#include "elementroundtrip.h"

#include "core/propertyaccess.h"
#include "document/doctemplate.h"
#include "elements/elementregistry.h"

#include <QWidget>

namespace ElementRoundTrip {

TElementPages::TElementPages() = default;

TElementPages::~TElementPages()
{
    qDeleteAll(pages);
}

std::unique_ptr<TElementPages> CreateElements(TDocTemplate &doc)
{
    auto result = std::make_unique<TElementPages>();
    TGraphList &graphs = doc.Graphs();
    for (int p = 1; p <= graphs.PageCount(); ++p) {
        auto *page = new QWidget;
        result->pages << page;
        // Every record of the page, also those placed here by their page
        // attribute, in ascending ID.
        for (TGraph *record : graphs.RecordsOfPage(p)) {
            QWidget *element = ElementRegistry::CreateByKind(record->CellType(), page);
            if (!element)
                continue;
            // A label's word wrap is not stored: the designer's new label
            // wraps, and an auto-size one must measure as it does there.
            if (record->CellType() == ElementRegistry::KindLabel)
                PropertyAccess::WriteBool(element, QStringLiteral("WordWrap"), true);
            record->ApplyTo(element);
            ElementRegistry::ApplyReadDefaults(element);
            result->elementOf.insert(record, element);
        }
    }
    return result;
}

void BuildFromElements(TDocTemplate &source, const TElementPages &elements, TDocTemplate &target)
{
    target.SetGuid(source.Guid());
    target.TemplateName = source.TemplateName;
    target.BlankName = source.BlankName;
    target.SetCountries(source.Countries());
    target.PageColor = source.PageColor;
    const TGraphList &from = source.Graphs();
    TGraphList &to = target.Graphs();
    for (int i = 0; i < TGraphList::PageParamCount; ++i)
        to.SetPageParam(i, from.PageParam(i));
    to.SetLandscape(from.Landscape());
    to.SetLanguageIndex(from.LanguageIndex());
    to.SetEvalFunc(from.EvalFunc());
    to.SetPageCount(from.PageCount());

    for (int p = 1; p <= from.PageCount(); ++p) {
        to.SelectPage(p);
        for (const TGraph *record : from.RecordsOfPage(p)) {
            if (QWidget *element = elements.elementOf.value(record)) {
                // As the designer's save: an element without a name is not
                // written, and is not numbered either (no gap in the IDs).
                if (!element->objectName().isEmpty())
                    to.AddElement(element);
                continue;
            }
            // The designer keeps only tables of the records it makes no
            // element of (kind 0 and unknown kinds are dropped when opened),
            // and only named ones; numbering one that is dropped leaves a gap.
            if (record->CellType() != ElementKind::Table || record->ElemName().isEmpty())
                continue;
            TGraph copy = record->PassThroughCopy();
            copy.SetID(0);
            copy.SetPageNo(0);
            to.Add(copy);
        }
    }
    to.DropUnnamed();
}

void Rebuild(TDocTemplate &source, TDocTemplate &target)
{
    const std::unique_ptr<TElementPages> elements = CreateElements(source);
    BuildFromElements(source, *elements, target);
}

} // namespace ElementRoundTrip
