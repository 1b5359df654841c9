/*
 * Answers the element inspector's questions about a property by name. A static table gives each
 * shown property its caption and category, and a second table lists rows hidden for particular
 * element classes. The stored field behind a property supplies its text length or number range.
 * Lookups by name go through a hash built once from the shown table.
 */
#include "app/propertycatalog.h"

#include "document/graphfield.h"

#include <QHash>
#include <QObject>

namespace InspectorCatalog {

namespace {

    // Every category in the table below is one of these constants or null. Category's result is
    // therefore always empty or one of the entries of Categories.
    const char *const General = "Общие";
    const char *const Coordinates = "Координаты  (мм)"; // two blanks, as the panel has always shown it
    const char *const Specific = "Характерные";
    const char *const Calculated = "Расчетные";
    const char *const Reference = "Справочные";
    const char *const Blank = "Бланк";

    struct Shown
    {
        const char *name;
        // With a null caption, Caption returns the property name itself.
        const char *caption; // nullptr: keeps its name
        const char *category; // nullptr: outside the categories
    };

    // A property missing from this table is not shown at all. "Caption" and "Text" share one
    // caption, and "Picture" stays outside every category under its own name.
    const Shown kShown[] = {
        { "Alignment", "Выравнивание", General },
        { "Color", "Цвет", General },
        { "Font", "Шрифт", General },
        { "Caption", "Текст", General },
        { "Text", "Текст", General },
        { "WidthMM", "Ширина", Coordinates },
        { "HeightMM", "Высота", Coordinates },
        { "LeftMM", "Левая граница", Coordinates },
        { "TopMM", "Верхняя граница", Coordinates },
        { "TextOffset", "Отступ слева", Specific },
        { "EmptyFilling", "Зачеркивание пустого при печати", Specific },
        { "EmptyFillChar", "Зачеркивание при печати: символ", Specific },
        { "EditContents", "Правка значения поля", Specific },
        { "Hint", "Подсказка", Specific },
        { "StrItems", "Список значений", Specific },
        { "DropDownCount", "Строк в списке", Specific },
        { "Checked", "Отмечен", Specific },
        { "CheckerType", "Вид отметки", Specific },
        { "CheckInRect", "С обрамлением", Specific },
        { "ClearBox", "Прозрачный фон", Specific },
        { "CheckWidth", "Толщина отметки", Specific },
        { "CheckColor", "Цвет отметки", Specific },
        { "FrameColor", "Цвет рамки", Specific },
        { "Group", "Группа", Specific },
        { "DataKind", "Тип данных", Specific },
        { "ValueStep", "Шаг по значениям", Specific },
        { "MinValue", "Минимальное значение", Specific },
        { "MaxValue", "Максимальное значение", Specific },
        { "ConvertItems", "Связывание", Specific },
        { "BrushColor", "Цвет заливки", Specific },
        { "BrushStyle", "Тип заливки", Specific },
        { "PenColor", "Цвет линии", Specific },
        { "PenStyle", "Тип линии", Specific },
        { "PenWidth", "Ширина линии", Specific },
        { "LineDirection", "Направление", Specific },
        { "AutoSize", "Авторазмер", Specific },
        { "Stretch", "Растягивать", Specific },
        { "MaxLength", "Макс. длина", Specific },
        { "ColCount", "Графы", Specific },
        { "ColumnFont", "Шрифт графы", Specific },
        { "ColumnWidthMM", "Ширина графы", Specific },
        { "EvaluateFunc", "Преобразование", Calculated },
        { "ValidateFunc", "Проверка", Calculated },
        { "FormuleField", "Элемент формулы", Calculated },
        { "ConstValue", "Параметр", Calculated },
        { "ComplexValue", "Составной параметр", Calculated },
        { "FieldName", "Поле БД", Reference },
        { "RefName", "Справочник", Reference },
        { "RefFieldName", "Поле справочника", Reference },
        { "InitByRef", "Инициализировать из справочника", Reference },
        { "RefAutoSave", "Авто-сохранение в справочник", Reference },
        { "RefKeyField", "Ключевое поле справочника", Reference },
        { "Required", "Обязательно к заполнению", Blank },
        { "ReadOnly", "Только для чтения", Blank },
        { "IsBlank", "Элемент бланка", Blank },
        { "Printable", "Печать", Blank },
        { "SecondPrint", "Повторная печать", Blank },
        { "Picture", nullptr, nullptr },
    };

    struct KindHides
    {
        const char *className;
        const char *property;
    };

    // Matched against the exact class name from the meta-object, so a subclass with another class
    // name does not inherit the hiding. TctCheckBox hides two rows.
    const KindHides kHidden[] = {
        { "TctLabel", "Hint" },
        { "TctImage", "Hint" },
        { "TctLine", "Hint" },
        { "TctShape", "Hint" },
        { "TctDateEdit", "Text" },
        { "TctComboEdit", "Text" },
        { "TctCheckBox", "Alignment" },
        { "TctCheckBox", "Caption" },
    };

    // The hash is built on the first call, and its pointers stay valid because the table is
    // static. An unknown name gives nullptr.
    const Shown *Find(const QString &property)
    {
        // Names are compared exactly: the files spell them so.
        static const QHash<QString, const Shown *> byName = [] {
            QHash<QString, const Shown *> h;
            for (const Shown &entry : kShown)
                h.insert(QString::fromLatin1(entry.name), &entry);
            return h;
        }();
        return byName.value(property);
    }

    // The stored field a shown property lands in, when its name says so.
    bool FieldOf(const QString &property, TGraphField *field)
    {
        if (property == QLatin1String("FieldName"))
            return GraphFields::FromName(QStringLiteral("DBField"), field);
        if (property == QLatin1String("RefFieldName"))
            return GraphFields::FromName(QStringLiteral("RefField"), field);
        if (property == QLatin1String("Name"))
            return GraphFields::FromName(QStringLiteral("ElemName"), field);
        if (property == QLatin1String("LineDirection"))
            return GraphFields::FromName(QStringLiteral("LineDir"), field);
        for (const char *side : { "LeftMM", "TopMM", "WidthMM", "HeightMM" }) {
            if (property == QLatin1StringView(side))
                return GraphFields::FromName(property.chopped(2), field);
        }
        return GraphFields::FromName(property, field);
    }

} // namespace

QStringList Categories()
{
    // The order here is the order the categories are made in.
    return { QString::fromUtf8(General), QString::fromUtf8(Coordinates), QString::fromUtf8(Specific),
        QString::fromUtf8(Calculated), QString::fromUtf8(Reference), QString::fromUtf8(Blank) };
}

bool IsShown(const QString &property)
{
    return Find(property) != nullptr;
}

QString Caption(const QString &property)
{
    const Shown *entry = Find(property);
    // Unknown properties and those with a null caption both fall back to the property name.
    return entry && entry->caption ? QString::fromUtf8(entry->caption) : property;
}

QString Category(const QString &property)
{
    const Shown *entry = Find(property);
    // Empty for unknown properties and for those outside the categories alike.
    return entry && entry->category ? QString::fromUtf8(entry->category) : QString();
}

bool IsHiddenForKind(const QObject *element, const QString &property)
{
    if (!element)
        return false;
    // The most derived class's name, so only the exact kind listed hides the row.
    const QLatin1StringView className(element->metaObject()->className());
    for (const KindHides &entry : kHidden) {
        // A class listed twice, as TctCheckBox is, hides each row it is listed with.
        if (className == QLatin1StringView(entry.className) && property == QLatin1StringView(entry.property))
            return true;
    }
    return false;
}

int TextLimit(const QString &property)
{
    // The field is read only when FieldOf succeeds.
    TGraphField field;
    if (!FieldOf(property, &field))
        return 0;
    const TGraphFieldInfo &info = GraphFields::Info(field);
    // Text fields give their stored limit and Char fields one character. Other types, and
    // properties without a field, give 0.
    if (info.type == TGraphFieldType::Text)
        return info.limit;
    return info.type == TGraphFieldType::Char ? 1 : 0;
}

// Only Byte, Word and Geometry fields set a range. The outputs are written only when true is
// returned, so callers must not read them after false.
bool NumberRange(const QString &property, double *minimum, double *maximum)
{
    TGraphField field;
    if (!FieldOf(property, &field))
        return false;
    // A property such as "Hint" reaches this switch only if FromName knows a field of that name.
    switch (GraphFields::Info(field).type) {
    case TGraphFieldType::Byte:
        *minimum = 0;
        *maximum = 255;
        return true;
    case TGraphFieldType::Word:
        *minimum = 0;
        *maximum = 65535;
        return true;
    case TGraphFieldType::Geometry:
        // Hundredths of a millimetre in 16 bits.
        *minimum = 0;
        *maximum = 655.35;
        return true;
    default:
        return false;
    }
}

} // namespace InspectorCatalog
