#pragma once

#include <QObject>

// Enumerations published by the element classes. Templates store the ordinal,
// so every value keeps the ordinal it has on the platform the files come
// from; the names are the ones the inspector and the files speak of.
// The underlying type is int so that an ordinal unknown here survives a save.
namespace Ct {
Q_NAMESPACE

enum TCellDataType : int {
    dtNone,
    dtNumeric,
    dtInteger,
    dtFloat,
    dtFloatInt,
    dtFloatDec,
    dtYear,
    dtMonth,
    dtDay,
    dtHour,
    dtMinute,
    dtSecond,
    dtLatinic,
    dtCyrillic,
    dtDate,
    dtIncrement
};
Q_ENUM_NS(TCellDataType)

enum TLineDirection : int { ldLT2RT, ldLT2RB, ldLT2LB, ldLB2RT };
Q_ENUM_NS(TLineDirection)

enum TCheckerType : int { ctXtype, ctVtype, ctHorzLine };
Q_ENUM_NS(TCheckerType)

enum TPenStyle : int {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6
};
Q_ENUM_NS(TPenStyle)

enum TBrushStyle : int {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7
};
Q_ENUM_NS(TBrushStyle)

enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
Q_ENUM_NS(TAlignment)

// The Qt horizontal flag of an alignment ordinal; one unknown here aligns left.
inline Qt::Alignment ToQtHorizontal(int alignment)
{
    if (alignment == taRightJustify)
        return Qt::AlignRight;
    if (alignment == taCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

enum TTextLayout : int { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

enum TShapeType : int { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
Q_ENUM_NS(TShapeType)

enum TDropDownListStyle : int { lsEditFixedList, lsEditList, lsFixedList };
Q_ENUM_NS(TDropDownListStyle)

} // namespace Ct
