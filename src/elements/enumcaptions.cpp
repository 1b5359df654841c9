/*
 * Turns enumeration values into the inspector's Russian captions and back. Caption tries four
 * sources in turn: the FCellConvertType captions kept by CellConvert, then the kCaptions table
 * searched by enum name and value, then the value's key name from the meta enum, and finally the
 * bare number. Captions lists the caption of every key in meta-enum order. ValueOfCaption walks
 * the same keys and compares each one's caption, so a shown caption maps back to its value.
 */
#include "elements/enumcaptions.h"

#include "elements/convertitem.h"
#include "elements/elementenums.h"

#include <QMetaEnum>

#include <cstring>

namespace EnumCaptions {

namespace {

    // One row of the caption table; enumName must equal the meta object's bare type name exactly,
    // since it is compared with strcmp and so case matters.
    struct CaptionEntry
    {
        const char *enumName;
        int value;
        const char *caption; // UTF-8
    };

    // The one table of inspector captions. Link conditions keep theirs with the
    // link record and are reached through it below.
    const CaptionEntry kCaptions[] = {
        { "TCellDataType", Ct::dtNone, "не определен" },
        { "TCellDataType", Ct::dtNumeric, "только числа" },
        { "TCellDataType", Ct::dtInteger, "целое число" },
        { "TCellDataType", Ct::dtFloat, "число с плавающей точкой" },
        { "TCellDataType", Ct::dtFloatInt, "целая часть числа" },
        { "TCellDataType", Ct::dtFloatDec, "дробная часть числа" },
        { "TCellDataType", Ct::dtYear, "год (в зависимости от длины - 99, 9999)" },
        { "TCellDataType", Ct::dtMonth, "месяц числом(1..12)" },
        { "TCellDataType", Ct::dtDay, "день числом(1..31)" },
        { "TCellDataType", Ct::dtHour, "час числом(0..23)" },
        { "TCellDataType", Ct::dtMinute, "минуты числом(0..59)" },
        { "TCellDataType", Ct::dtSecond, "секунды числом(0..59)" },
        { "TCellDataType", Ct::dtLatinic, "только латинские символы" },
        { "TCellDataType", Ct::dtCyrillic, "только кириллические символы" },
        { "TCellDataType", Ct::dtDate, "дата" },
        { "TCellDataType", Ct::dtIncrement, "счетчик" },

        { "TLineDirection", Ct::ldLT2RT, "горизонталь" },
        { "TLineDirection", Ct::ldLT2RB, "н-диагональ" },
        { "TLineDirection", Ct::ldLT2LB, "вертикаль" },
        { "TLineDirection", Ct::ldLB2RT, "в-диагональ" },

        { "TCheckerType", Ct::ctXtype, "X-отметка" },
        { "TCheckerType", Ct::ctVtype, "V-отметка" },
        { "TCheckerType", Ct::ctHorzLine, "линия" },

        { "TPenStyle", Ct::psSolid, "непрерывная" },
        { "TPenStyle", Ct::psDash, "пунктирная" },
        { "TPenStyle", Ct::psDot, "точечная" },
        { "TPenStyle", Ct::psDashDot, "штрихпунктирная" },
        { "TPenStyle", Ct::psDashDotDot, "штрих-точка-точка" },
        { "TPenStyle", Ct::psClear, "без рамки" },
        { "TPenStyle", Ct::psInsideFrame, "рамка" },

        { "TBrushStyle", Ct::bsSolid, "сплошная" },
        { "TBrushStyle", Ct::bsClear, "прозрачная" },
        { "TBrushStyle", Ct::bsHorizontal, "горизонтальная" },
        { "TBrushStyle", Ct::bsVertical, "вертикальная" },
        { "TBrushStyle", Ct::bsFDiagonal, "п-диагональ" },
        { "TBrushStyle", Ct::bsBDiagonal, "л-диагональ" },
        { "TBrushStyle", Ct::bsCross, "клетка" },
        { "TBrushStyle", Ct::bsDiagCross, "решетка" },

        { "TAlignment", Ct::taLeftJustify, "Влево" },
        { "TAlignment", Ct::taRightJustify, "Вправо" },
        { "TAlignment", Ct::taCenter, "По центру" },
    };

    // Linear search of the whole table: the first row whose value and enum name both match wins,
    // and nullptr leaves the caller to fall back to the key name.
    const char *findCaption(const char *enumName, int value)
    {
        for (const CaptionEntry &entry : kCaptions) {
            if (entry.value == value && std::strcmp(entry.enumName, enumName) == 0)
                return entry.caption;
        }
        return nullptr;
    }

    // Falls back to the number when the enumeration is invalid or has no key for the value, e.g.
    // value 99 in an enumeration whose keys stop at 6 gives "99".
    QString nameOrNumber(const QMetaEnum &e, int value)
    {
        if (e.isValid()) {
            if (const char *key = e.valueToKey(value))
                return QString::fromLatin1(key);
        }
        return QString::number(value);
    }

} // namespace

QString Caption(const char *enumName, int value)
{
    // A null name can be matched neither against the table nor against the meta object, so only
    // the number is left.
    if (!enumName)
        return QString::number(value);
    if (std::strcmp(enumName, "FCellConvertType") == 0)
        return CellConvert::InspectorCaption(value);
    if (const char *caption = findCaption(enumName, value))
        return QString::fromUtf8(caption);
    // The enumeration is looked up by name among those Ct declares; an unknown name yields an
    // invalid QMetaEnum, which nameOrNumber turns into the number.
    const QMetaEnum e = [enumName] {
        const QMetaObject &meta = Ct::staticMetaObject;
        const int index = meta.indexOfEnumerator(enumName);
        return index >= 0 ? meta.enumerator(index) : QMetaEnum();
    }();
    return nameOrNumber(e, value);
}

QString Caption(const QMetaEnum &e, int value)
{
    if (!e.isValid())
        return QString::number(value);
    if (std::strcmp(e.enumName(), "FCellConvertType") == 0)
        return CellConvert::InspectorCaption(value);
    if (const char *caption = findCaption(e.enumName(), value))
        return QString::fromUtf8(caption);
    return nameOrNumber(e, value);
}

QStringList Captions(const QMetaEnum &e)
{
    QStringList result;
    // An invalid enumeration gives an empty list, because the isValid test stops the loop before
    // keyCount is used.
    for (int i = 0; e.isValid() && i < e.keyCount(); ++i)
        result << Caption(e, e.value(i));
    return result;
}

int ValueOfCaption(const QMetaEnum &e, const QString &caption, bool *ok)
{
    for (int i = 0; e.isValid() && i < e.keyCount(); ++i) {
        const int value = e.value(i);
        // A key name is accepted as well as a caption, so "psDash" and its caption both give the
        // same value; the first key in enumeration order that matches wins.
        if (Caption(e, value) == caption || QLatin1StringView(e.key(i)) == caption) {
            if (ok)
                *ok = true;
            return value;
        }
    }
    if (ok)
        *ok = false;
    // A miss returns -1, so a caller that must tell a miss from a real value reads ok.
    return -1;
}

} // namespace EnumCaptions
