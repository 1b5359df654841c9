/*
 * Converts element property values to and from the text the property grid shows. Text reads a Qt
 * meta-property and formats it by its type: enums by caption, bools as True or False, millimetre
 * lengths to one decimal. Value parses such text back into a QVariant of the property's type and
 * returns an invalid QVariant when the text cannot be read or the type has no text form. ColorName
 * gives a colour's system or fixed name, or else its hex form.
 */
#include "app/propertytext.h"

#include "app/decimalvalidator.h"
#include "document/elementproperty.h"
#include "elements/elementcolor.h"
#include "elements/enumcaptions.h"

#include <QFont>
#include <QImage>
#include <QMetaEnum>
#include <QObject>
#include <QStringList>

#include <cmath>

namespace PropertyText {

namespace {

    // These equal the strings the grid's Bool cells commit.
    const QString True = QStringLiteral("True");
    const QString False = QStringLiteral("False");

    struct NamedColor
    {
        qint32 value;
        const char *name;
    };

    const NamedColor kNamedColors[] = {
        { ElementColor::FromRgb(0, 0, 0), "clBlack" },
        { ElementColor::FromRgb(128, 0, 0), "clMaroon" },
        { ElementColor::FromRgb(0, 128, 0), "clGreen" },
        { ElementColor::FromRgb(128, 128, 0), "clOlive" },
        { ElementColor::FromRgb(0, 0, 128), "clNavy" },
        { ElementColor::FromRgb(128, 0, 128), "clPurple" },
        { ElementColor::FromRgb(0, 128, 128), "clTeal" },
        { ElementColor::FromRgb(128, 128, 128), "clGray" },
        { ElementColor::FromRgb(192, 192, 192), "clSilver" },
        { ElementColor::FromRgb(255, 0, 0), "clRed" },
        { ElementColor::FromRgb(0, 255, 0), "clLime" },
        { ElementColor::FromRgb(255, 255, 0), "clYellow" },
        { ElementColor::FromRgb(0, 0, 255), "clBlue" },
        { ElementColor::FromRgb(255, 0, 255), "clFuchsia" },
        { ElementColor::FromRgb(0, 255, 255), "clAqua" },
        { ElementColor::FromRgb(255, 255, 255), "clWhite" },
        { ElementColor::clNone, "clNone" },
        { ElementColor::clDefault, "clDefault" },
    };

    // System colours by their platform index.
    const char *const kSystemColors[] = {
        "clScrollBar",
        "clBackground",
        "clActiveCaption",
        "clInactiveCaption",
        "clMenu",
        "clWindow",
        "clWindowFrame",
        "clMenuText",
        "clWindowText",
        "clCaptionText",
        "clActiveBorder",
        "clInactiveBorder",
        "clAppWorkSpace",
        "clHighlight",
        "clHighlightText",
        "clBtnFace",
        "clBtnShadow",
        "clGrayText",
        "clBtnText",
        "clInactiveCaptionText",
        "clBtnHighlight",
        "cl3DDkShadow",
        "cl3DLight",
        "clInfoText",
        "clInfoBk",
    };

} // namespace

// A property counts as millimetres only when the element property table lists it with that unit;
// names the table lacks do not.
bool IsMillimetres(const QString &property)
{
    const TElementProperty *row = ElementProperties::Find(property);
    return row && row->unit == TPropertyUnit::Millimetre;
}

QString Millimetres(double value)
{
    // Rounds to one decimal and drops a trailing ".0": 12.34 gives "12.3" and 12.96 gives "13".
    // The zero test also turns -0.04, which rounds to -0.0, into "0".
    const double rounded = std::round(value * 10.0) / 10.0;
    QString text = QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString ColorName(qint32 value)
{
    if (ElementColor::IsSystemColor(value)) {
        // A system colour is named only when its top byte is 0xFF and its low 24 bits index the
        // table; otherwise it falls through to the fixed names and the hex form.
        const int index = int(quint32(value) & 0xFFFFFF);
        if ((quint32(value) & 0xFF000000u) == 0xFF000000u && index < int(std::size(kSystemColors)))
            return QString::fromLatin1(kSystemColors[index]);
    }
    for (const NamedColor &named : kNamedColors) {
        if (named.value == value)
            return QString::fromLatin1(named.name);
    }
    // A colour with no name prints as "$" and the unsigned value in eight upper-case hex digits,
    // e.g. 0xABC becomes "$00000ABC".
    return QLatin1Char('$')
        + QString::number(quint32(value), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString Text(const QObject *element, const QMetaProperty &property)
{
    const QVariant value = property.read(element);
    const QString name = QString::fromLatin1(property.name());
    if (property.isEnumType()) {
        const int ordinal = value.toInt();
        return EnumCaptions::Caption(property.enumerator(), ordinal);
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? True : False;
    case QMetaType::Double:
        return IsMillimetres(name) ? Millimetres(value.toDouble())
                                   : QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QFont:
        return value.value<QFont>().toString();
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char('\n'));
    // An image shows as its cache key, so its text changes when the image is replaced or modified;
    // a null image shows as empty.
    case QMetaType::QImage: {
        const QImage image = value.value<QImage>();
        return image.isNull() ? QString() : QString::number(image.cacheKey());
    }
    default:
        break;
    }
    // Other object-valued properties show that object's Text property.
    if (QObject *object = value.value<QObject *>())
        return object->property("Text").toString();
    return value.toString();
}

QVariant Value(const QMetaProperty &property, const QString &text)
{
    if (property.isEnumType()) {
        bool ok = false;
        const int ordinal = EnumCaptions::ValueOfCaption(property.enumerator(), text, &ok);
        if (!ok)
            return {};
        QVariant value(ordinal);
        // Same type as a read gives, so an unchanged choice compares equal.
        value.convert(property.metaType());
        return value;
    }
    bool ok = true;
    QVariant value;
    switch (property.metaType().id()) {
    // Only the exact strings "True" and "False" are read as bools.
    case QMetaType::Bool:
        if (text != True && text != False)
            return {};
        return text == True;
    case QMetaType::Int:
        value = text.trimmed().toInt(&ok);
        break;
    case QMetaType::Double:
        value = TDecimalValidator::Parse(text, &ok);
        break;
    case QMetaType::QString:
        return text;
    case QMetaType::QStringList:
        // Empty text gives an empty list, not a list holding one empty string.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    // Types with no text form, such as fonts and images, cannot be set from text and yield an
    // invalid QVariant.
    default:
        return {};
    }
    return ok ? value : QVariant();
}

} // namespace PropertyText
