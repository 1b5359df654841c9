/*
 * Holds one constant table of element properties and answers questions about it. Each row ties a
 * published property name to its stored field, the way its value is transferred, its inspector
 * caption, category, editor and unit, the element kinds that show it, and its position in the read
 * order and the apply order. The read and apply lists are built once by sorting the table on those
 * positions, and rows at 0 are left out. Names map to rows through an exact-match hash. Kind bits,
 * categories and field types decide whether a row is shown, and what text length or number range
 * its editor allows.
 */
#include "document/elementproperty.h"

#include "core/elementkind.h"

#include <QHash>
#include <QObject>

#include <algorithm>
#include <initializer_list>

namespace {

using F = TGraphField;
using X = TPropertyTransfer;
using E = TPropertyEditorKind;
using C = TPropertyCategory;
using U = TPropertyUnit;

// One bit per kind code, so a kind code must be below the bit width of TKindSet; kind 3 gives
// binary 1000.
constexpr TKindSet KindBit(int kind)
{
    return TKindSet(1u << kind);
}

// Sets the bit of each code from RichEdit through CheckBox, both included, and is computed at
// compile time.
constexpr TKindSet AllKinds = [] {
    TKindSet all = 0;
    for (int kind = ElementKind::RichEdit; kind <= ElementKind::CheckBox; ++kind)
        all |= KindBit(kind);
    return all;
}();

// Starts from all kinds and clears the bit of each listed kind; AllBut({ CheckBox }) leaves every
// other element kind set.
constexpr TKindSet AllBut(std::initializer_list<int> kinds)
{
    TKindSet set = AllKinds;
    for (const int kind : kinds)
        set &= TKindSet(~KindBit(kind));
    return set;
}

// Labels, pictures, lines and rectangles have no hint; the date and the list
// show their text through the choice itself; a check box has no caption and
// no alignment.
constexpr TKindSet NoHint
    = AllBut({ ElementKind::Label, ElementKind::Image, ElementKind::Line, ElementKind::Shape });
constexpr TKindSet NoText = AllBut({ ElementKind::DateEdit, ElementKind::ComboEdit });
constexpr TKindSet NoCheckBox = AllBut({ ElementKind::CheckBox });

// Category captions are kept as UTF-8 literals, which CategoryName decodes with fromUtf8.
const char *const General = "Общие";
const char *const Coordinates = "Координаты  (мм)"; // two blanks, as the panel has always shown it
const char *const Specific = "Характерные";
const char *const Calculated = "Расчетные";
const char *const Reference = "Справочные";
const char *const Blank = "Бланк";

// A short alias, so that rows without a stored field show None in the field column.
constexpr std::nullopt_t None = std::nullopt;

// The inspector's rows first, in the order of its caption table, then what
// only the file keeps. The read order is the one records have always been
// built in; the apply order matters: setters with side effects (fill
// character after the filling flag, bounds after the data kind) rely on it.
// Geometry comes last: a label that sizes itself to its caption does so on
// every caption, font and size flag before it, and the file's rectangle is
// what prints.
const TElementProperty kProperties[] = {
    // name, field, transfer, caption, category, kinds, editor, unit, at least one, read, apply
    { "Alignment", F::Alignment, X::Plain, "Выравнивание", C::General, NoCheckBox, E::Choice, U::None, false,
        10, 2 },
    { "Color", F::Color, X::Plain, "Цвет", C::General, AllKinds, E::Colour, U::None, false, 12, 4 },
    { "Font", F::FontName, X::Font, "Шрифт", C::General, AllKinds, E::Font, U::None, false, 6, 63 },
    { "Caption", None, X::Caption, "Текст", C::General, NoCheckBox, E::Text, U::None, false, 62, 28 },
    { "Text", None, X::Text, "Текст", C::General, NoText, E::Text, U::None, false, 63, 35 },
    { "WidthMM", F::Width, X::Millimetres, "Ширина", C::Coordinates, AllKinds, E::Decimal, U::Millimetre,
        false, 4, 66 },
    { "HeightMM", F::Height, X::Millimetres, "Высота", C::Coordinates, AllKinds, E::Decimal, U::Millimetre,
        false, 5, 67 },
    { "LeftMM", F::Left, X::Millimetres, "Левая граница", C::Coordinates, AllKinds, E::Decimal, U::Millimetre,
        false, 2, 64 },
    { "TopMM", F::Top, X::Millimetres, "Верхняя граница", C::Coordinates, AllKinds, E::Decimal, U::Millimetre,
        false, 3, 65 },
    { "TextOffset", F::TextOffset, X::Plain, "Отступ слева", C::Specific, AllKinds, E::Integer, U::None,
        false, 48, 42 },
    { "EmptyFilling", F::EmptyFilling, X::Plain, "Зачеркивание пустого при печати", C::Specific, AllKinds,
        E::Flag, U::None, false, 38, 22 },
    { "EmptyFillChar", F::EmptyFillChar, X::FillChar, "Зачеркивание при печати: символ", C::Specific,
        AllKinds, E::Text, U::None, false, 59, 23 },
    { "EditContents", F::EditContents, X::Plain, "Правка значения поля", C::Specific, AllKinds, E::Flag,
        U::None, false, 58, 56 },
    { "Hint", F::Hint, X::Plain, "Подсказка", C::Specific, NoHint, E::Text, U::None, false, 11, 34 },
    { "StrItems", F::StrItems, X::Items, "Список значений", C::Specific, AllKinds, E::Lines, U::None, false,
        7, 61 },
    { "DropDownCount", F::DropDownCount, X::Plain, "Строк в списке", C::Specific, AllKinds, E::Integer,
        U::None, true, 50, 46 },
    { "Checked", F::Checked, X::Plain, "Отмечен", C::Specific, AllKinds, E::Flag, U::None, false, 15, 47 },
    { "CheckerType", F::CheckerType, X::Plain, "Вид отметки", C::Specific, AllKinds, E::Choice, U::None,
        false, 16, 48 },
    { "CheckInRect", F::CheckInRect, X::Plain, "С обрамлением", C::Specific, AllKinds, E::Flag, U::None,
        false, 17, 49 },
    { "ClearBox", F::ClearBox, X::Plain, "Прозрачный фон", C::Specific, AllKinds, E::Flag, U::None, false, 19,
        50 },
    { "CheckWidth", F::CheckWidth, X::Plain, "Толщина отметки", C::Specific, AllKinds, E::Integer, U::None,
        false, 18, 51 },
    { "CheckColor", F::CheckColor, X::Plain, "Цвет отметки", C::Specific, AllKinds, E::Colour, U::None, false,
        13, 5 },
    { "FrameColor", F::FrameColor, X::Plain, "Цвет рамки", C::Specific, AllKinds, E::Colour, U::None, false,
        14, 6 },
    { "Group", F::Group, X::Plain, "Группа", C::Specific, AllKinds, E::Integer, U::None, false, 9, 3 },
    { "DataKind", F::DataKind, X::Plain, "Тип данных", C::Specific, AllKinds, E::Choice, U::None, false, 22,
        8 },
    { "ValueStep", None, X::ValueStep, "Шаг по значениям", C::Specific, AllKinds, E::Decimal, U::None, false,
        61, 40 },
    { "MinValue", F::MinValue, X::Plain, "Минимальное значение", C::Specific, AllKinds, E::Text, U::None,
        false, 55, 59 },
    { "MaxValue", F::MaxValue, X::Plain, "Максимальное значение", C::Specific, AllKinds, E::Text, U::None,
        false, 56, 60 },
    { "ConvertItems", F::ConvertItems, X::Links, "Связывание", C::Specific, AllKinds, E::Links, U::None,
        false, 8, 62 },
    { "BrushColor", F::BrushColor, X::Plain, "Цвет заливки", C::Specific, AllKinds, E::Colour, U::None, false,
        25, 44 },
    { "BrushStyle", F::BrushStyle, X::Plain, "Тип заливки", C::Specific, AllKinds, E::Choice, U::None, false,
        26, 45 },
    { "PenColor", F::PenColor, X::Plain, "Цвет линии", C::Specific, AllKinds, E::Colour, U::None, false, 49,
        43 },
    { "PenStyle", F::PenStyle, X::Plain, "Тип линии", C::Specific, AllKinds, E::Choice, U::None, false, 24,
        10 },
    { "PenWidth", F::PenWidth, X::Plain, "Ширина линии", C::Specific, AllKinds, E::Integer, U::None, false,
        23, 9 },
    { "LineDirection", F::LineDir, X::Plain, "Направление", C::Specific, AllKinds, E::Choice, U::None, false,
        46, 33 },
    { "AutoSize", F::AutoSize, X::Plain, "Авторазмер", C::Specific, AllKinds, E::Flag, U::None, false, 27,
        11 },
    { "Stretch", F::Stretch, X::Plain, "Растягивать", C::Specific, AllKinds, E::Flag, U::None, false, 28,
        12 },
    { "MaxLength", F::MaxLength, X::Plain, "Макс. длина", C::Specific, AllKinds, E::Integer, U::None, false,
        21, 7 },
    { "ColCount", F::ColCount, X::Plain, "Графы", C::Specific, AllKinds, E::Integer, U::None, true, 42, 29 },
    { "ColumnFont", None, X::None, "Шрифт графы", C::Specific, AllKinds, E::Font, U::None, false, 0, 0 },
    { "ColumnWidthMM", None, X::None, "Ширина графы", C::Specific, AllKinds, E::Decimal, U::Millimetre, false,
        0, 0 },
    { "EvaluateFunc", F::EvaluateFunc, X::Plain, "Преобразование", C::Calculated, AllKinds, E::Conversion,
        U::None, false, 51, 53 },
    { "ValidateFunc", F::ValidateFunc, X::Plain, "Проверка", C::Calculated, AllKinds, E::Validation, U::None,
        false, 52, 54 },
    { "FormuleField", F::FormuleField, X::Plain, "Элемент формулы", C::Calculated, AllKinds,
        E::FormulaSection, U::None, false, 53, 57 },
    { "ConstValue", F::ConstValue, X::Plain, "Параметр", C::Calculated, AllKinds, E::FormulaParameter,
        U::None, false, 54, 58 },
    { "ComplexValue", F::ComplexValue, X::Plain, "Составной параметр", C::Calculated, AllKinds, E::Flag,
        U::None, false, 57, 55 },
    { "FieldName", None, X::None, "Поле БД", C::Reference, AllKinds, E::PolicyField, U::None, false, 0, 0 },
    { "RefName", None, X::None, "Справочник", C::Reference, AllKinds, E::Book, U::None, false, 0, 0 },
    { "RefFieldName", None, X::None, "Поле справочника", C::Reference, AllKinds, E::BookField, U::None, false,
        0, 0 },
    { "InitByRef", F::InitByRef, X::Plain, "Инициализировать из справочника", C::Reference, AllKinds, E::Flag,
        U::None, false, 33, 17 },
    { "RefAutoSave", F::RefAutoSave, X::Plain, "Авто-сохранение в справочник", C::Reference, AllKinds,
        E::Flag, U::None, false, 36, 20 },
    { "RefKeyField", F::RefKeyField, X::Plain, "Ключевое поле справочника", C::Reference, AllKinds, E::Flag,
        U::None, false, 37, 21 },
    { "Required", F::Required, X::Plain, "Обязательно к заполнению", C::Blank, AllKinds, E::Flag, U::None,
        false, 47, 41 },
    { "ReadOnly", F::Enabled, X::ReadOnly, "Только для чтения", C::Blank, AllKinds, E::Flag, U::None, false,
        60, 24 },
    { "IsBlank", F::IsBlank, X::Plain, "Элемент бланка", C::Blank, AllKinds, E::Flag, U::None, false, 39,
        25 },
    { "Printable", F::Printable, X::Plain, "Печать", C::Blank, AllKinds, E::Flag, U::None, false, 40, 26 },
    { "SecondPrint", F::SecondPrint, X::Plain, "Повторная печать", C::Blank, AllKinds, E::Flag, U::None,
        false, 41, 27 },
    { "Picture", None, X::None, nullptr, C::Outside, AllKinds, E::Picture, U::None, false, 0, 0 },

    // Kept by the file, not shown.
    { "Name", F::ElemName, X::Name, nullptr, C::Hidden, AllKinds, E::Text, U::None, false, 1, 1 },
    { "Transparent", F::Transparent, X::Plain, nullptr, C::Hidden, AllKinds, E::Flag, U::None, false, 29,
        13 },
    { "FileExt", F::FileExt, X::Plain, nullptr, C::Hidden, AllKinds, E::Text, U::None, false, 30, 14 },
    { "DBField", F::DBField, X::Plain, nullptr, C::Hidden, AllKinds, E::Text, U::None, false, 31, 15 },
    { "DatasetID", F::DatasetID, X::Plain, nullptr, C::Hidden, AllKinds, E::Integer, U::None, false, 32, 16 },
    { "RefID", F::RefID, X::Plain, nullptr, C::Hidden, AllKinds, E::Integer, U::None, false, 34, 18 },
    { "RefField", F::RefField, X::Plain, nullptr, C::Hidden, AllKinds, E::Text, U::None, false, 35, 19 },
    { "DrawCaption", F::DrawCaption, X::Plain, nullptr, C::Hidden, AllKinds, E::Flag, U::None, false, 20,
        52 },
    { "RowCount", F::RowCount, X::Plain, nullptr, C::Hidden, AllKinds, E::Integer, U::None, false, 43, 31 },
    { "ColIndex", F::ColIndex, X::Plain, nullptr, C::Hidden, AllKinds, E::Integer, U::None, false, 44, 30 },
    { "RowIndex", F::RowIndex, X::Plain, nullptr, C::Hidden, AllKinds, E::Integer, U::None, false, 45, 32 },
    { "RichText", None, X::RichText, nullptr, C::Hidden, AllKinds, E::Text, U::None, false, 64, 0 },
};

// Takes the rows whose position in the chosen order is above 0 and sorts them by that position;
// stable_sort keeps table order among equal positions. With apply order, Name (1) comes first and
// the geometry rows 64 to 67 (LeftMM, TopMM, WidthMM, HeightMM) come last.
QList<const TElementProperty *> Ordered(int TElementProperty::*order)
{
    QList<const TElementProperty *> rows;
    for (const TElementProperty &p : kProperties) {
        // Rows such as Picture, FieldName and ColumnFont have 0 in both orders, so they are never
        // read or applied; RichText has only a read position (64), so it is read but never
        // applied.
        if (p.*order > 0)
            rows.append(&p);
    }
    std::stable_sort(rows.begin(), rows.end(),
        [order](const TElementProperty *a, const TElementProperty *b) { return a->*order < b->*order; });
    return rows;
}

} // namespace

namespace ElementProperties {

// A view of the static table, so pointers into it stay valid for the whole run of the program.
std::span<const TElementProperty> All()
{
    return kProperties;
}

const QList<const TElementProperty *> &ReadOrder()
{
    // Built on first use and then kept; the initialisation of a function-local static runs once
    // even with several threads.
    static const QList<const TElementProperty *> rows = Ordered(&TElementProperty::readOrder);
    return rows;
}

const QList<const TElementProperty *> &ApplyOrder()
{
    // The same as ReadOrder, with the apply positions; setters that depend on other values rely on
    // this order.
    static const QList<const TElementProperty *> rows = Ordered(&TElementProperty::applyOrder);
    return rows;
}

const QString &Name(const TElementProperty &property)
{
    // The names are decoded once into a list that runs parallel to the table, so the reference
    // returned stays valid.
    static const QList<QString> names = [] {
        QList<QString> all;
        for (const TElementProperty &p : kProperties)
            all.append(QString::fromLatin1(p.name));
        return all;
    }();
    // The row's index is its pointer offset from the start of the table, so the argument must be a
    // row of kProperties itself and not a copy of one.
    return names.at(&property - kProperties);
}

const TElementProperty *Find(const QString &name)
{
    // Names are compared exactly: the files spell them so.
    static const QHash<QString, const TElementProperty *> byName = [] {
        QHash<QString, const TElementProperty *> h;
        for (const TElementProperty &p : kProperties)
            h.insert(QString::fromLatin1(p.name), &p);
        return h;
    }();
    // value() gives null for an unknown name; "caption" in lower case finds nothing, because
    // "Caption" is spelled with a capital.
    return byName.value(name);
}

bool IsShown(const TElementProperty &property)
{
    // Outside rows such as Picture count as shown here; only Hidden rows do not.
    return property.category != C::Hidden;
}

QString Caption(const TElementProperty &property)
{
    // Rows without a caption, the Hidden rows and Picture, fall back to their property name, such
    // as "DBField".
    return property.caption ? QString::fromUtf8(property.caption) : Name(property);
}

// Hidden and Outside have no group caption and get an empty string.
QString CategoryName(TPropertyCategory category)
{
    switch (category) {
    case C::General:
        return QString::fromUtf8(General);
    case C::Coordinates:
        return QString::fromUtf8(Coordinates);
    case C::Specific:
        return QString::fromUtf8(Specific);
    case C::Calculated:
        return QString::fromUtf8(Calculated);
    case C::Reference:
        return QString::fromUtf8(Reference);
    case C::Blank:
        return QString::fromUtf8(Blank);
    case C::Hidden:
    case C::Outside:
        break;
    }
    return {};
}

QList<TPropertyCategory> Categories()
{
    // The inspector's group order; Hidden and Outside are left out because they have no group.
    return { C::General, C::Coordinates, C::Specific, C::Calculated, C::Reference, C::Blank };
}

bool ShownForKind(const TElementProperty &property, int kind)
{
    // Something that is no element of ours shows what it publishes.
    if (kind < ElementKind::RichEdit || kind > ElementKind::CheckBox)
        return true;
    // Within the range the row's kind bit decides; Hint is not shown for a Label because NoHint
    // clears that bit.
    return property.kinds & KindBit(kind);
}

bool ShownFor(const TElementProperty &property, const QObject *element)
{
    // A null element skips the kind test, so the category alone decides.
    return IsShown(property) && (!element || ShownForKind(property, ElementKind::KindOf(element)));
}

int TextLimit(const TElementProperty &property)
{
    // Rows with no stored field (Caption, Text, ValueStep and others) have no limit and give 0.
    if (!property.field)
        return 0;
    const TGraphFieldInfo &info = GraphFields::Info(*property.field);
    // A Text field gives its stored limit and a Char field one character; any other type gives 0.
    if (info.type == TGraphFieldType::Text)
        return info.limit;
    return info.type == TGraphFieldType::Char ? 1 : 0;
}

bool NumberRange(const TElementProperty &property, double *minimum, double *maximum)
{
    if (!property.field)
        return false;
    // Only byte, word and geometry fields have a fixed range; any other type reports none and
    // leaves both outputs untouched.
    switch (GraphFields::Info(*property.field).type) {
    case TGraphFieldType::Byte:
        *minimum = 0;
        *maximum = 255;
        break;
    case TGraphFieldType::Word:
        *minimum = 0;
        *maximum = 65535;
        break;
    case TGraphFieldType::Geometry:
        // Hundredths of a millimetre in 16 bits.
        *minimum = 0;
        *maximum = 655.35;
        break;
    default:
        return false;
    }
    // Rows marked as needing at least one, DropDownCount and ColCount, raise only the minimum to 1
    // and keep the maximum of their type.
    if (property.atLeastOne)
        *minimum = 1;
    return true;
}

} // namespace ElementProperties
