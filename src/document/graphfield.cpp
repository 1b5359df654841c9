/*
 * Holds the one table that gives every field its published name, storage type, text limit and text
 * slot, with the two look-ups over it. The table is indexed directly by the field's enum value,
 * and a compile-time check enforces that together with consecutive text slots, which makes Info a
 * plain array access. FromName lowers case on both sides and searches a hash built on its first
 * call.
 */
#include "document/graphfield.h"

#include <QHash>

namespace {

using T = TGraphFieldType;
using F = TGraphField;

// Order and widths of the packed block; text slots are numbered in order.
constexpr TGraphFieldInfo kFields[GraphFieldCount] = {
    { F::ID, "ID", T::Word, 0, -1 },
    { F::PageNo, "PageNo", T::Word, 0, -1 },
    { F::CellType, "CellType", T::Word, 0, -1 },
    { F::ElemName, "ElemName", T::Text, 20, 0 },
    { F::Hint, "Hint", T::Text, 127, 1 },
    { F::Group, "Group", T::Word, 0, -1 },
    { F::Left, "Left", T::Geometry, 0, -1 },
    { F::Top, "Top", T::Geometry, 0, -1 },
    { F::Width, "Width", T::Geometry, 0, -1 },
    { F::Height, "Height", T::Geometry, 0, -1 },
    { F::Alignment, "Alignment", T::Byte, 0, -1 },
    { F::CharSet, "CharSet", T::Byte, 0, -1 },
    { F::FontName, "FontName", T::Text, 30, 2 },
    { F::FontSize, "FontSize", T::Byte, 0, -1 },
    { F::FontStyle, "FontStyle", T::Byte, 0, -1 },
    { F::FontColor, "FontColor", T::Colour, 0, -1 },
    { F::Color, "Color", T::Colour, 0, -1 },
    { F::CheckColor, "CheckColor", T::Colour, 0, -1 },
    { F::FrameColor, "FrameColor", T::Colour, 0, -1 },
    { F::Checked, "Checked", T::Bool, 0, -1 },
    { F::CheckerType, "CheckerType", T::Word, 0, -1 },
    { F::CheckInRect, "CheckInRect", T::Bool, 0, -1 },
    { F::CheckWidth, "CheckWidth", T::Word, 0, -1 },
    { F::ClearBox, "ClearBox", T::Bool, 0, -1 },
    { F::DrawCaption, "DrawCaption", T::Bool, 0, -1 },
    { F::MaxLength, "MaxLength", T::Word, 0, -1 },
    { F::DataKind, "DataKind", T::Word, 0, -1 },
    { F::PenWidth, "PenWidth", T::Byte, 0, -1 },
    { F::PenStyle, "PenStyle", T::Byte, 0, -1 },
    { F::BrushColor, "BrushColor", T::Colour, 0, -1 },
    { F::BrushStyle, "BrushStyle", T::Byte, 0, -1 },
    { F::AutoSize, "AutoSize", T::Bool, 0, -1 },
    { F::Stretch, "Stretch", T::Bool, 0, -1 },
    { F::Transparent, "Transparent", T::Bool, 0, -1 },
    { F::FileExt, "FileExt", T::Text, 5, 3 },
    { F::DBField, "DBField", T::Text, 25, 4 },
    { F::DatasetID, "DatasetID", T::Int, 0, -1 },
    { F::InitByRef, "InitByRef", T::Bool, 0, -1 },
    { F::RefID, "RefID", T::Int, 0, -1 },
    { F::RefField, "RefField", T::Text, 25, 5 },
    { F::RefAutoSave, "RefAutoSave", T::Bool, 0, -1 },
    { F::RefKeyField, "RefKeyField", T::Bool, 0, -1 },
    { F::EmptyFillChar, "EmptyFillChar", T::Char, 0, -1 },
    { F::EmptyFilling, "EmptyFilling", T::Bool, 0, -1 },
    { F::Enabled, "Enabled", T::Bool, 0, -1 },
    { F::IsBlank, "IsBlank", T::Bool, 0, -1 },
    { F::Printable, "Printable", T::Bool, 0, -1 },
    { F::SecondPrint, "SecondPrint", T::Bool, 0, -1 },
    { F::ColCount, "ColCount", T::Word, 0, -1 },
    { F::RowCount, "RowCount", T::Word, 0, -1 },
    { F::ColIndex, "ColIndex", T::Word, 0, -1 },
    { F::RowIndex, "RowIndex", T::Word, 0, -1 },
    { F::LineDir, "LineDir", T::Word, 0, -1 },
    { F::TextLength, "TextLength", T::DWord, 0, -1 },
    { F::Required, "Required", T::Bool, 0, -1 },
    { F::TextOffset, "TextOffset", T::Int, 0, -1 },
    { F::PenColor, "PenColor", T::Colour, 0, -1 },
    { F::StrItems, "StrItems", T::Text, 254, 6 },
    { F::ConvertItems, "ConvertItems", T::Text, 254, 7 },
    { F::DropDownCount, "DropDownCount", T::Word, 0, -1 },
    { F::EvaluateFunc, "EvaluateFunc", T::Int, 0, -1 },
    { F::ValidateFunc, "ValidateFunc", T::Int, 0, -1 },
    { F::FormuleField, "FormuleField", T::Text, 25, 8 },
    { F::ConstValue, "ConstValue", T::Text, 25, 9 },
    { F::MinValue, "MinValue", T::Text, 25, 10 },
    { F::MaxValue, "MaxValue", T::Text, 25, 11 },
    { F::ComplexValue, "ComplexValue", T::Bool, 0, -1 },
    { F::EditContents, "EditContents", T::Bool, 0, -1 },
};

// Walks the table at compile time: each entry must sit at its enum's index, each text field must
// take the next slot from 0, and the text fields must number exactly TextFieldCount (12). A field
// added to the enum but not to the table, or a skipped slot, fails the build.
constexpr bool TableInOrder()
{
    int slot = 0;
    for (int i = 0; i < GraphFieldCount; ++i) {
        // Too few initialisers would leave zeroed entries whose field is ID, which fails this
        // index check.
        if (int(kFields[i].field) != i)
            return false;
        // Because of the short-circuit, slot advances only for text entries.
        if (kFields[i].type == T::Text && kFields[i].textSlot != slot++)
            return false;
    }
    return slot == GraphFields::TextFieldCount;
}
static_assert(TableInOrder(), "field table out of order");

} // namespace

namespace GraphFields {

const TGraphFieldInfo &Info(TGraphField field)
{
    // There is no range check; the field must be one of the enum's values.
    return kFields[int(field)];
}

bool FromName(const QString &name, TGraphField *field)
{
    // Keys are stored lowercased, so "pageno" and "PAGENO" both find PageNo.
    static const QHash<QString, TGraphField> byName = [] {
        QHash<QString, TGraphField> h;
        for (const TGraphFieldInfo &info : kFields)
            h.insert(QString::fromLatin1(info.name).toLower(), info.field);
        return h;
    }();
    const auto it = byName.constFind(name.toLower());
    // On a miss *field is left as it was.
    if (it == byName.cend())
        return false;
    *field = it.value();
    return true;
}

} // namespace GraphFields
