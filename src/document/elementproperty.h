#pragma once

#include "document/graphfield.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QObject;

// How a property travels between an element and its field record.
enum class TPropertyTransfer : quint8 {
    None, // the inspector's only: display names, pictures
    Plain, // the field of the same meaning, in the field's stored form
    Name, // ElemName; the object name stands in for an element without Name
    Millimetres, // a geometry field, hundredths of a millimetre
    Font, // the five font fields (character set, name, size, style, colour)
    Items, // the list lines, each followed by "@@"
    Links, // the link list, or the check box's one link
    FillChar, // one character; "#" for an element that yields none
    ReadOnly, // the record's Enabled; applied negated, see TGraph
    ValueStep, // the record's real number outside the packed block
    Caption, // the text block of a label
    Text, // the text block of the text kinds; the edit's own text stands in
    RichText, // the text block with its markup; read only
};

// The editor of an inspector row.
enum class TPropertyEditorKind : quint8 {
    Text,
    Integer,
    Decimal,
    Flag,
    Choice, // an enumeration by its captions
    Colour,
    Font,
    Lines, // a list of lines, edited in a dialog
    Links,
    Picture,
    PolicyField, // the captions of the policy record's fields
    Book, // the reference books
    BookField, // the fields of the chosen book
    Conversion, // the conversion functions, by name
    Validation, // the validation functions, by name
    FormulaSection, // the named sections of the template formula
    FormulaParameter, // the parameters of the template formula
};

enum class TPropertyUnit : quint8 { None, Millimetre };

// Categories of the inspector, in the order they are made. Hidden: not
// shown at all; Outside: shown before the categories, under none.
enum class TPropertyCategory : quint8 {
    Hidden,
    Outside,
    General,
    Coordinates,
    Specific,
    Calculated,
    Reference,
    Blank,
};

// The element kinds (CellType codes) a row is shown for, one bit a kind.
using TKindSet = quint16;

// One property an element publishes that the file or the inspector knows.
struct TElementProperty
{
    const char *name; // the published name, compared exactly
    std::optional<TGraphField> field; // where the record keeps it
    TPropertyTransfer transfer;
    const char *caption; // nullptr: the row keeps the name
    TPropertyCategory category;
    TKindSet kinds;
    TPropertyEditorKind editor;
    TPropertyUnit unit;
    bool atLeastOne; // no list of no rows, no table of no columns
    int readOrder; // building a record; 0 = never read
    int applyOrder; // applying a record; 0 = never applied
};

namespace ElementProperties {

// Every row, in the order of the inspector's caption table.
std::span<const TElementProperty> All();
// The rows a record is built from, and applied by, in their orders.
const QList<const TElementProperty *> &ReadOrder();
const QList<const TElementProperty *> &ApplyOrder();
// The row of that name; nullptr when there is none.
const TElementProperty *Find(const QString &name);
// The row's name, made once: the property look-up remembers where it lives.
const QString &Name(const TElementProperty &property);

// The inspector's view of the rows.
bool IsShown(const TElementProperty &property);
QString Caption(const TElementProperty &property);
QString CategoryName(TPropertyCategory category);
// The categories that group rows, in the order they are made.
QList<TPropertyCategory> Categories();
// Whether the kind of the element shows the row (it must publish it too).
bool ShownForKind(const TElementProperty &property, int kind);
bool ShownFor(const TElementProperty &property, const QObject *element);

// Characters the record takes for a text property; 0 without limit.
int TextLimit(const TElementProperty &property);
// The range the record takes for a number; false when the field sets none.
bool NumberRange(const TElementProperty &property, double *minimum, double *maximum);

} // namespace ElementProperties
