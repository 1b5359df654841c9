/*
 * Works out which property rows the inspector shows for a selection of elements and what each row
 * holds, using the elements' Qt meta-properties filtered and described by the ElementProperties
 * table. RowNames keeps the listable names that every selected element shares and sorts them.
 * Build then fills the grid: uncategorised rows first, then one header per category that has rows,
 * with each row made by MakeRow from the first element's meta-property. MakeRow picks the editor
 * and asks the dictionaries, function lists or formula source for pick lists each time it runs.
 * ShowValues fills the visible rows through RowText, and BookFields supplies a book's fields on
 * request.
 */
#include "app/elementpropertyrows.h"

#include "app/propertygrid.h"
#include "app/propertytext.h"
#include "core/propertyaccess.h"
#include "document/elementproperty.h"
#include "elements/elementcolor.h"
#include "elements/enumcaptions.h"
#include "formula/formulaparser.h"
#include "refdata/referencedictionaries.h"

#include <QFont>
#include <QMetaObject>
#include <QMetaProperty>

#include <algorithm>

namespace {

using K = TPropertyEditorKind;

// A published property the inspector may list for this element.
bool Listable(const QObject *element, const QMetaProperty &p)
{
    // A property is listed only if it is valid, readable and designable, appears in the property
    // table, and ShownFor accepts it for this particular element.
    if (!p.isValid() || !p.isReadable() || !p.isDesignable())
        return false;
    // A designable meta-property with no table entry is never listed.
    const TElementProperty *row = ElementProperties::Find(QString::fromLatin1(p.name()));
    return row && ElementProperties::ShownFor(*row, element);
}

QString EmptyOrMore(const QString &value, const QString &more)
{
    // Gives a fixed placeholder for an empty stored value and the given marker otherwise, so
    // button rows never show the raw stored text.
    return value.isEmpty() ? QStringLiteral("(пусто)") : more;
}

TFuncList *FunctionList(K editor)
{
    // Conversion rows draw on the evaluation list and every other kind on the validation list;
    // either list may be null.
    return editor == K::Conversion ? EvaluateFuncList() : ValidateFuncList();
}

bool IsFunction(const TElementProperty *row)
{
    // A null row, meaning the name is not in the table, is not a function row.
    return row && (row->editor == K::Conversion || row->editor == K::Validation);
}

} // namespace

TInspectorRows::TInspectorRows(FormulaSource formula)
    : m_formula(std::move(formula))
{
}

QStringList TInspectorRows::RowNames(const QList<QObject *> &elements) const
{
    if (elements.isEmpty())
        return {};
    // Candidate names come from the first element in its meta-object order; the other elements can
    // only remove names.
    const QObject *first = elements.first();
    const QMetaObject *meta = first->metaObject();
    QStringList names;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (Listable(first, p))
            names.append(QString::fromLatin1(p.name()));
    }
    // With several elements: what every one of them has.
    for (qsizetype e = 1; e < elements.size(); ++e) {
        const QObject *other = elements.at(e);
        // Intersects the names: for example, first {A,B,C} and another lacking B gives {A,C}.
        // Listable also rejects an invalid meta-property.
        names.removeIf([other](const QString &name) {
            return !Listable(other, PropertyAccess::FindProperty(other, name));
        });
    }
    // The inspector lists properties by name.
    std::sort(names.begin(), names.end());
    return names;
}

TPropertyRow TInspectorRows::MakeRow(const QMetaProperty &p) const
{
    using E = TPropertyEditor;
    const QString name = QString::fromLatin1(p.name());
    const TElementProperty *property = ElementProperties::Find(name);
    TPropertyRow row;
    row.Name = name;
    // A name missing from the table yields a row carrying only its Name.
    if (!property)
        return row;
    row.Caption = ElementProperties::Caption(*property);
    row.Category = ElementProperties::CategoryName(property->category);
    switch (property->editor) {
    case K::PolicyField:
        row.Editor = E::DropDown;
        // The leading empty item lets the user clear the choice; with no dictionary it is the only
        // item.
        row.Items
            = QStringList { QString() } + (CertFields() ? CertFields()->CaptionsOfDataset() : QStringList());
        break;
    case K::Book:
        row.Editor = E::DropDown;
        row.Items
            = QStringList { QString() } + (GraphReference() ? GraphReference()->Names() : QStringList());
        break;
    case K::BookField:
        row.Editor = E::DropDown; // the items follow the book
        break;
    case K::Conversion:
    case K::Validation:
        row.Editor = E::DropDown;
        // Function names are taken as the list gives them, with no added empty item; the empty
        // item appears only when there is no list.
        if (const TFuncList *list = FunctionList(property->editor))
            row.Items = list->Names();
        else
            row.Items = QStringList { QString() };
        break;
    case K::FormulaSection:
    case K::FormulaParameter: {
        row.Editor = E::DropDown;
        row.Items = QStringList { QString() };
        const bool sections = property->editor == K::FormulaSection;
        // The formula is asked for on every MakeRow call, so the lists follow the current
        // template. With no source or no parser, only the empty item remains; a parser with two
        // sections gives "", s0, s1.
        const TFormulaParser *formula = m_formula ? m_formula() : nullptr;
        const int count = !formula ? 0 : sections ? formula->SectionCount() : formula->ParamCount();
        for (int i = 0; i < count; ++i)
            row.Items << (sections ? formula->SectionName(i) : formula->ParamName(i));
        break;
    }
    case K::Links:
        row.Editor = E::Button;
        row.DisplayText
            = [](const QString &value) { return EmptyOrMore(value, QStringLiteral("(связи...)")); };
        break;
    case K::Choice:
        row.Editor = E::DropDown;
        // The items are the captions of the Qt enum behind the property.
        row.Items = EnumCaptions::Captions(p.enumerator());
        break;
    case K::Flag:
        row.Editor = E::Bool;
        break;
    case K::Font:
        row.Editor = E::Button;
        row.DisplayText = [](const QString &value) {
            QFont font;
            // An empty value or a string QFont cannot parse leaves the family empty and shows the
            // placeholder; otherwise only the family is shown, not the size or style.
            const QString family = !value.isEmpty() && font.fromString(value) ? font.family() : QString();
            return family.isEmpty() ? QStringLiteral("(%1)").arg(QStringLiteral("Шрифт")) : family;
        };
        break;
    case K::Lines:
    case K::Picture:
        row.Editor = E::Button;
        row.DisplayText = [](const QString &value) { return EmptyOrMore(value, QStringLiteral("(...)")); };
        break;
    case K::Colour:
        row.Editor = E::Button;
        // The stored text is read as an integer colour; non-numeric text reads as 0.
        row.DisplayText = [](const QString &value) { return PropertyText::ColorName(value.toInt()); };
        row.Swatch = [](const QString &value) { return ElementColor::ToQColor(value.toInt()); };
        break;
    case K::Decimal:
        row.Editor = E::Decimal;
        // Millimetre values get 2 decimals and every other unit gets 6.
        row.Decimals = property->unit == TPropertyUnit::Millimetre ? 2 : 6;
        ElementProperties::NumberRange(*property, &row.Minimum, &row.Maximum);
        break;
    case K::Integer:
        row.Editor = E::Integer;
        ElementProperties::NumberRange(*property, &row.Minimum, &row.Maximum);
        break;
    case K::Text:
        row.Editor = E::Text;
        row.MaxLength = ElementProperties::TextLimit(*property);
        break;
    }
    // Any row whose MaxLength ends up positive gets the hint; within this switch only Text rows
    // assign it.
    if (row.MaxLength > 0)
        row.Hint = QStringLiteral("не более %1 знаков").arg(row.MaxLength);
    return row;
}

void TInspectorRows::Build(TPropertyGrid &grid, const QList<QObject *> &elements) const
{
    // Clearing comes first, so an empty selection leaves an empty grid.
    grid.Clear();
    if (elements.isEmpty())
        return;
    const QStringList names = RowNames(elements);
    const QObject *first = elements.first();
    const auto categoryOf = [](const QString &name) {
        const TElementProperty *row = ElementProperties::Find(name);
        // Names missing from the table count as Hidden, so they never match Outside.
        return row ? row->category : TPropertyCategory::Hidden;
    };
    for (const QString &name : names) {
        // Outside rows come first and have no category header.
        if (categoryOf(name) == TPropertyCategory::Outside)
            grid.AddRow(MakeRow(PropertyAccess::FindProperty(first, name)));
    }
    for (const TPropertyCategory category : ElementProperties::Categories()) {
        // The header is added lazily, so a category with no rows gets no header.
        bool made = false;
        for (const QString &name : names) {
            if (categoryOf(name) != category)
                continue;
            if (!made) {
                const QString caption = ElementProperties::CategoryName(category);
                // The category name is passed for both arguments.
                grid.AddCategory(caption, caption);
                made = true;
            }
            // The row is built from the first element's meta-property; RowNames guarantees every
            // selected element lists it.
            grid.AddRow(MakeRow(PropertyAccess::FindProperty(first, name)));
        }
    }
}

QString TInspectorRows::RowText(const QObject *element, const QString &name) const
{
    const TElementProperty *row = ElementProperties::Find(name);
    if (IsFunction(row)) {
        // Function rows store an integer code rather than text. A code below 1, or a missing list,
        // gives empty text.
        const int code = int(PropertyAccess::ReadInteger(element, name));
        const TFuncList *list = FunctionList(row->editor);
        return code >= 1 && list ? list->NameOf(code) : QString();
    }
    // Every other row gets its text from PropertyText.
    return PropertyText::Text(element, PropertyAccess::FindProperty(element, name));
}

void TInspectorRows::ShowValues(TPropertyGrid &grid, const QList<QObject *> &elements) const
{
    if (elements.isEmpty())
        return;
    // Only visible rows are filled, and the comparison uses the displayed text, so different raw
    // values with equal text count as the same.
    for (const QString &name : grid.VisibleRowNames()) {
        const QString value = RowText(elements.first(), name);
        bool same = true;
        // The loop stops at the first element that differs, and the row is then marked mixed.
        for (qsizetype i = 1; same && i < elements.size(); ++i)
            same = RowText(elements.at(i), name) == value;
        if (same)
            grid.SetValue(name, value);
        else
            grid.SetMixed(name);
    }
}

QStringList TInspectorRows::BookFields(const QString &book) const
{
    const TGraphReference *books = GraphReference();
    // A missing dictionary or an unknown book name gives an empty list.
    const TRefItem *item = books ? books->FindByName(book) : nullptr;
    return item ? item->Descriptions() : QStringList();
}
