// Filling the element inspector: which rows, with which editors and lists,
// and the values the inspected elements hold.
#include "app/elementproperties.h"

#include "app/mainwindow.h"
#include "app/propertycatalog.h"
#include "app/propertygrid.h"
#include "app/propertytext.h"
#include "core/propertyaccess.h"
#include "elements/elementcolor.h"
#include "elements/enumcaptions.h"
#include "formula/formulaparser.h"
#include "refdata/referencedictionaries.h"

#include <QFont>
#include <QMetaObject>
#include <QMetaProperty>

#include <algorithm>

namespace {

const QString kFieldName = QStringLiteral("FieldName");
const QString kRefName = QStringLiteral("RefName");
const QString kRefFieldName = QStringLiteral("RefFieldName");
const QString kEvaluateFunc = QStringLiteral("EvaluateFunc");
const QString kValidateFunc = QStringLiteral("ValidateFunc");
const QString kFormuleField = QStringLiteral("FormuleField");
const QString kConstValue = QStringLiteral("ConstValue");
const QString kConvertItems = QStringLiteral("ConvertItems");

// A published property the inspector may list for this element.
bool Listable(const QObject *element, const QMetaProperty &p)
{
    const QString name = QString::fromLatin1(p.name());
    return p.isValid() && p.isReadable() && p.isDesignable() && InspectorCatalog::IsShown(name)
        && !InspectorCatalog::IsHiddenForKind(element, name);
}

QString EmptyOrMore(const QString &value, const QString &more)
{
    return value.isEmpty() ? QStringLiteral("(пусто)") : more;
}

TFuncList *FunctionList(const QString &name)
{
    return name == kEvaluateFunc ? EvaluateFuncList() : ValidateFuncList();
}

QStringList BookFields(const QString &book)
{
    const TGraphReference *books = GraphReference();
    const TRefItem *item = books ? books->FindByName(book) : nullptr;
    return item ? item->Descriptions() : QStringList();
}

} // namespace

QStringList TElementInspector::RowNames() const
{
    const QList<QObject *> elements = Inspected();
    if (elements.isEmpty())
        return {};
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
        names.removeIf([other](const QString &name) {
            return !Listable(other, PropertyAccess::FindProperty(other, name));
        });
    }
    // The inspector lists properties by name.
    std::sort(names.begin(), names.end());
    return names;
}

TPropertyRow TElementInspector::MakeRow(const QMetaProperty &p) const
{
    using E = TPropertyEditor;
    const QString name = QString::fromLatin1(p.name());
    TPropertyRow row;
    row.Name = name;
    row.Caption = InspectorCatalog::Caption(name);
    row.Category = InspectorCatalog::Category(name);
    if (name == kFieldName) {
        row.Editor = E::DropDown;
        row.Items
            = QStringList { QString() } + (CertFields() ? CertFields()->CaptionsOfDataset() : QStringList());
    } else if (name == kRefName) {
        row.Editor = E::DropDown;
        row.Items
            = QStringList { QString() } + (GraphReference() ? GraphReference()->Names() : QStringList());
    } else if (name == kRefFieldName) {
        row.Editor = E::DropDown; // items follow the book (FillRefFieldItems)
    } else if (name == kEvaluateFunc || name == kValidateFunc) {
        row.Editor = E::DropDown;
        if (const TFuncList *list = FunctionList(name))
            row.Items = list->Names();
        else
            row.Items = QStringList { QString() };
    } else if (name == kFormuleField || name == kConstValue) {
        row.Editor = E::DropDown;
        row.Items = QStringList { QString() };
        if (const TFormulaParser *parser = m_window.FormulaParser()) {
            const bool sections = name == kFormuleField;
            const int count = sections ? parser->SectionCount() : parser->ParamCount();
            for (int i = 0; i < count; ++i)
                row.Items << (sections ? parser->SectionName(i) : parser->ParamName(i));
        }
    } else if (name == kConvertItems) {
        row.Editor = E::Button;
        row.DisplayText
            = [](const QString &value) { return EmptyOrMore(value, QStringLiteral("(связи...)")); };
    } else if (p.isEnumType()) {
        row.Editor = E::DropDown;
        row.Items = EnumCaptions::Captions(p.enumerator());
    } else {
        switch (p.metaType().id()) {
        case QMetaType::Bool:
            row.Editor = E::Bool;
            break;
        case QMetaType::QFont:
            row.Editor = E::Button;
            row.DisplayText = [](const QString &value) {
                QFont font;
                const QString family = !value.isEmpty() && font.fromString(value) ? font.family() : QString();
                return family.isEmpty() ? QStringLiteral("(%1)").arg(QStringLiteral("Шрифт")) : family;
            };
            break;
        case QMetaType::QStringList:
        case QMetaType::QImage:
            row.Editor = E::Button;
            row.DisplayText
                = [](const QString &value) { return EmptyOrMore(value, QStringLiteral("(...)")); };
            break;
        case QMetaType::Double:
            row.Editor = E::Decimal;
            row.Decimals = PropertyText::IsMillimetres(name) ? 2 : 6;
            InspectorCatalog::NumberRange(name, &row.Minimum, &row.Maximum);
            break;
        case QMetaType::Int:
            if (PropertyText::IsColor(name)) {
                row.Editor = E::Button;
                row.DisplayText = [](const QString &value) { return PropertyText::ColorName(value.toInt()); };
                row.Swatch = [](const QString &value) { return ElementColor::ToQColor(value.toInt()); };
                break;
            }
            row.Editor = E::Integer;
            InspectorCatalog::NumberRange(name, &row.Minimum, &row.Maximum);
            // A list of no rows or a table of no columns is no value.
            if (name == QLatin1String("ColCount") || name == QLatin1String("DropDownCount"))
                row.Minimum = 1;
            break;
        default:
            row.Editor = E::Text;
            row.MaxLength = InspectorCatalog::TextLimit(name);
            break;
        }
    }
    if (row.MaxLength > 0)
        row.Hint = QStringLiteral("не более %1 знаков").arg(row.MaxLength);
    return row;
}

void TElementInspector::BuildRows()
{
    m_grid->Clear();
    const QList<QObject *> elements = Inspected();
    if (elements.isEmpty())
        return;
    const QStringList names = RowNames();
    const QObject *first = elements.first();
    // Rows outside the categories come first, then the categories in order.
    for (const QString &name : names) {
        if (InspectorCatalog::Category(name).isEmpty())
            m_grid->AddRow(MakeRow(PropertyAccess::FindProperty(first, name)));
    }
    for (const QString &category : InspectorCatalog::Categories()) {
        bool made = false;
        for (const QString &name : names) {
            if (InspectorCatalog::Category(name) != category)
                continue;
            if (!made) {
                m_grid->AddCategory(category, category);
                made = true;
            }
            m_grid->AddRow(MakeRow(PropertyAccess::FindProperty(first, name)));
        }
    }
}

QString TElementInspector::RowText(const QObject *element, const QString &name) const
{
    if (name == kEvaluateFunc || name == kValidateFunc) {
        const int code = int(PropertyAccess::ReadInteger(element, name));
        const TFuncList *list = FunctionList(name);
        return code >= 1 && list ? list->NameOf(code) : QString();
    }
    return PropertyText::Text(element, PropertyAccess::FindProperty(element, name));
}

void TElementInspector::ShowValues()
{
    const QList<QObject *> elements = Inspected();
    if (elements.isEmpty())
        return;
    for (const QString &name : m_grid->VisibleRowNames()) {
        const QString value = RowText(elements.first(), name);
        bool same = true;
        for (qsizetype i = 1; same && i < elements.size(); ++i)
            same = RowText(elements.at(i), name) == value;
        if (same)
            m_grid->SetValue(name, value);
        else
            m_grid->SetMixed(name);
    }
}

// The fields of the book the elements are bound to; an empty first entry
// once the book has been chosen here.
void TElementInspector::FillRefFieldItems(bool withEmptyEntry)
{
    if (!m_grid->HasRow(kRefFieldName))
        return;
    const QString book = m_grid->IsMixed(kRefName) ? QString() : m_grid->Value(kRefName);
    m_shownRefName = book;
    if (book.isEmpty()) {
        m_grid->SetRowItems(kRefFieldName, {});
        return;
    }
    const QStringList fields = BookFields(book);
    m_grid->SetRowItems(kRefFieldName, withEmptyEntry ? QStringList { QString() } + fields : fields);
}
