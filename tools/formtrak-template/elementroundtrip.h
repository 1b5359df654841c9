#pragma once

#include <QHash>
#include <QList>

#include <memory>

class QWidget;
class TDocTemplate;
class TGraph;

// A template taken through real elements the way the designer opens and
// saves it: one element per record, created from its kind and given every
// property of the record, then records built again from the elements.
namespace ElementRoundTrip {

// The pages and the elements made from a template's records, in page and
// record order. Records with no element kind (tables and unknown kinds) have
// no element; named tables are carried over unchanged, the rest dropped.
struct TElementPages
{
    TElementPages();
    ~TElementPages();
    QList<QWidget *> pages; // owned, each the parent of its elements
    QHash<const TGraph *, QWidget *> elementOf;
};

// Creates the elements of every page of the template and applies the records.
std::unique_ptr<TElementPages> CreateElements(TDocTemplate &doc);

// Writes into target (a new, empty template) the header of source and one
// record per named element, as the designer's save does; named tables are
// passed through in their place. Dictionary
// translations, which need the shared database, are not made.
void BuildFromElements(TDocTemplate &source, const TElementPages &elements, TDocTemplate &target);

// Both steps.
void Rebuild(TDocTemplate &source, TDocTemplate &target);

} // namespace ElementRoundTrip
