#pragma once

#include <QString>

// The fields of a field record, in the order of its packed block. Files,
// dumps and the element transfer all go through this one table, so a field
// is never spelt twice.
enum class TGraphField : int {
    ID,
    PageNo,
    CellType,
    ElemName,
    Hint,
    Group,
    Left,
    Top,
    Width,
    Height,
    Alignment,
    CharSet,
    FontName,
    FontSize,
    FontStyle,
    FontColor,
    Color,
    CheckColor,
    FrameColor,
    Checked,
    CheckerType,
    CheckInRect,
    CheckWidth,
    ClearBox,
    DrawCaption,
    MaxLength,
    DataKind,
    PenWidth,
    PenStyle,
    BrushColor,
    BrushStyle,
    AutoSize,
    Stretch,
    Transparent,
    FileExt,
    DBField,
    DatasetID,
    InitByRef,
    RefID,
    RefField,
    RefAutoSave,
    RefKeyField,
    EmptyFillChar,
    EmptyFilling,
    Enabled,
    IsBlank,
    Printable,
    SecondPrint,
    ColCount,
    RowCount,
    ColIndex,
    RowIndex,
    LineDir,
    TextLength,
    Required,
    TextOffset,
    PenColor,
    StrItems,
    ConvertItems,
    DropDownCount,
    EvaluateFunc,
    ValidateFunc,
    FormuleField,
    ConstValue,
    MinValue,
    MaxValue,
    ComplexValue,
    EditContents,
};

inline constexpr int GraphFieldCount = int(TGraphField::EditContents) + 1;

// How a field is held. Numbers keep the low-order part of a wider value, as
// the fixed-width fields of the stored records do; texts have a length limit.
enum class TGraphFieldType : quint8 {
    Byte, // unsigned 8-bit
    Word, // unsigned 16-bit
    DWord, // unsigned 32-bit
    Int, // signed 32-bit
    Colour, // signed 32-bit platform colour (system colours are negative)
    Bool, // 0 or 1
    Char, // one UTF-16 unit, 0 for none
    Text, // bounded text
    Geometry, // unsigned 16-bit hundredths of a millimetre
};

struct TGraphFieldInfo
{
    TGraphField field;
    const char *name;
    TGraphFieldType type;
    int limit; // characters, texts only
    int textSlot; // index among the text fields, -1 for numbers
};

namespace GraphFields {

const TGraphFieldInfo &Info(TGraphField field);
inline const char *Name(TGraphField field)
{
    return Info(field).name;
}
inline bool IsText(TGraphField field)
{
    return Info(field).type == TGraphFieldType::Text;
}
// The field of that name (ignoring case); false when there is none.
bool FromName(const QString &name, TGraphField *field);

inline constexpr int TextFieldCount = 12;

} // namespace GraphFields
