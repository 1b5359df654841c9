// Building a field record from an element and applying it back, by property
// name only. The apply order matters: setters with side effects (fill
// character after the filling flag, bounds after the data kind, geometry
// after auto-size) rely on it.
#include "document/graph.h"

#include "core/elementkind.h"
#include "core/linktext.h"
#include "core/propertyaccess.h"
#include "document/elementfont.h"
#include "document/graphencodings.h"

#include <QMetaProperty>
#include <QObject>
#include <QStringList>

#include <array>

using namespace PropertyAccess;
using F = TGraphField;

namespace {

// Name is read and written through this property when the element publishes it; otherwise the Qt
// object name stands in, both in ElementName and in ApplyTo.
const QString kName = QStringLiteral("Name");
const QString kText = QStringLiteral("Text");
const QString kCaption = QStringLiteral("Caption");
const QString kConvertItems = QStringLiteral("ConvertItems");
const QString kConvertControl = QStringLiteral("ConvertControl");

// Five fields are published under another name: the line direction, and the four geometry fields,
// whose properties carry an MM suffix. Every other field uses its GraphFields name, read as
// Latin-1.
QString PropertyNameOf(F field)
{
    if (field == F::LineDir)
        return QStringLiteral("LineDirection");
    if (field == F::Left)
        return QStringLiteral("LeftMM");
    if (field == F::Top)
        return QStringLiteral("TopMM");
    if (field == F::Width)
        return QStringLiteral("WidthMM");
    if (field == F::Height)
        return QStringLiteral("HeightMM");
    return QString::fromLatin1(GraphFields::Name(field));
}

// Made once: the same strings each time also let the property look-up find
// them by where they live.
const QString &PropertyOf(F field)
{
    // Filled on first use; indexed by the field's ordinal, so each value from 0 to GraphFieldCount
    // - 1 gets its name once.
    static const std::array<QString, GraphFieldCount> names = [] {
        std::array<QString, GraphFieldCount> all;
        for (int i = 0; i < GraphFieldCount; ++i)
            all[size_t(i)] = PropertyNameOf(F(i));
        return all;
    }();
    return names[size_t(field)];
}

// Fields read straight from the property of the same name.
constexpr F kPlainFields[] = {
    F::Group,
    F::Alignment,
    F::Hint,
    F::Color,
    F::CheckColor,
    F::FrameColor,
    F::Checked,
    F::CheckerType,
    F::CheckInRect,
    F::CheckWidth,
    F::ClearBox,
    F::DrawCaption,
    F::MaxLength,
    F::DataKind,
    F::PenWidth,
    F::PenStyle,
    F::BrushColor,
    F::BrushStyle,
    F::AutoSize,
    F::Stretch,
    F::Transparent,
    F::FileExt,
    F::DBField,
    F::DatasetID,
    F::InitByRef,
    F::RefID,
    F::RefField,
    F::RefAutoSave,
    F::RefKeyField,
    F::EmptyFilling,
    F::IsBlank,
    F::Printable,
    F::SecondPrint,
    F::ColCount,
    F::RowCount,
    F::ColIndex,
    F::RowIndex,
    F::LineDir,
    F::Required,
    F::TextOffset,
    F::PenColor,
    F::DropDownCount,
    F::EvaluateFunc,
    F::ValidateFunc,
    F::FormuleField,
    F::ConstValue,
    F::MinValue,
    F::MaxValue,
    F::ComplexValue,
    F::EditContents,
};

// An invalid variant leaves the field as it was, so a property the element lacks keeps the
// record's cleared value. Bool fields take a real bool or any integer, nonzero meaning true (2
// gives true, 0 false); non-text, non-Boolean fields are stored as 64-bit integers.
void ReadField(const QObject *element, TGraphBlock &block, F field)
{
    const QString &property = PropertyOf(field);
    const QVariant value = ReadProperty(element, property);
    if (!value.isValid())
        return;
    switch (GraphFields::Info(field).type) {
    case TGraphFieldType::Text:
        block.SetStr(field, value.toString());
        break;
    case TGraphFieldType::Bool:
        block.SetFlag(field, value.typeId() == QMetaType::Bool ? value.toBool() : value.toLongLong() != 0);
        break;
    default:
        block.SetNum(field, value.toLongLong());
        break;
    }
}

// The writer follows the field's declared type. Geometry goes out as real millimetres through MM
// rather than as the stored integer, matching the MM-suffixed property names; other non-text,
// non-Boolean types go out as integers.
void ApplyField(QObject *element, const TGraphBlock &block, F field)
{
    const QString &property = PropertyOf(field);
    switch (GraphFields::Info(field).type) {
    case TGraphFieldType::Text:
        WriteString(element, property, block.Str(field));
        break;
    case TGraphFieldType::Bool:
        WriteBool(element, property, block.Flag(field));
        break;
    case TGraphFieldType::Geometry:
        WriteReal(element, property, block.MM(field));
        break;
    default:
        WriteInteger(element, property, block.Num(field));
        break;
    }
}

// Writes in the order listed, which is how ApplyTo controls the sequence of setters with side
// effects.
void ApplyFields(QObject *element, const TGraphBlock &block, std::initializer_list<F> fields)
{
    for (const F field : fields)
        ApplyField(element, block, field);
}

QString ElementName(const QObject *element)
{
    return HasProperty(element, kName) ? ReadString(element, kName) : element->objectName();
}

// The fill character may be published as a char, a string (its first character) or a number (a
// UTF-16 code unit). A missing property, an empty string or code 0 all end in a null char, which
// reads as '#'.
QChar FillChar(const QObject *element)
{
    const QVariant value = ReadProperty(element, QStringLiteral("EmptyFillChar"));
    QChar c;
    if (value.typeId() == QMetaType::QChar)
        c = value.toChar();
    else if (value.typeId() == QMetaType::QString)
        c = value.toString().isEmpty() ? QChar() : value.toString().at(0);
    else if (value.isValid())
        c = QChar(char16_t(value.toInt()));
    return c.isNull() ? QLatin1Char('#') : c;
}

// Converts to the type the property declares: a string property gets a one-character string (empty
// for a null char), a char property the char, any other the numeric code, so '#' goes out as 35.
// An absent or read-only property is left alone.
void ApplyFillChar(QObject *element, QChar c)
{
    const QMetaProperty p = FindProperty(element, QStringLiteral("EmptyFillChar"));
    if (!p.isValid() || !p.isWritable())
        return;
    if (p.metaType().id() == QMetaType::QString)
        p.write(element, c.isNull() ? QString() : QString(c));
    else if (p.metaType().id() == QMetaType::QChar)
        p.write(element, QVariant::fromValue(c));
    else
        p.write(element, int(c.unicode()));
}

// The item list may be a string list, an object publishing its lines as Text, or plain text; the
// last two are split into lines by DecodeStrItems.
QStringList ItemLines(const QObject *element)
{
    const QVariant value = ReadProperty(element, QStringLiteral("StrItems"));
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    QString text;
    if (QObject *list = value.value<QObject *>())
        text = ReadString(list, kText);
    else
        text = value.toString();
    return GraphEncodings::DecodeStrItems(text);
}

// A string-list property gets the decoded lines. Otherwise each "@@" becomes a CRLF break ("a@@b"
// goes out as "a\r\nb"), written into the list object's Text when the property holds one, else
// into a writable property itself.
void ApplyItems(QObject *element, const QString &stored)
{
    const QMetaProperty p = FindProperty(element, QStringLiteral("StrItems"));
    if (!p.isValid())
        return;
    if (p.metaType().id() == QMetaType::QStringList) {
        p.write(element, GraphEncodings::DecodeStrItems(stored));
        return;
    }
    QString text = stored;
    text.replace(QLatin1String("@@"), QLatin1String("\r\n"));
    if (QObject *list = p.read(element).value<QObject *>())
        WriteString(list, kText, text);
    else if (p.isWritable())
        p.write(element, text);
}

// The element's links as the stored text. A link list object publishes its
// stored form as Text; the check box carries one link in three properties.
QString LinksText(const QObject *element)
{
    using LinkText::TLink;
    // The list text goes through Parse and then Encode, so the stored form is always Encode's,
    // whatever spelling the element used.
    if (HasProperty(element, kConvertItems)) {
        const QVariant value = ReadProperty(element, kConvertItems);
        const QObject *list = value.value<QObject *>();
        const QString text = list ? ReadString(list, kText) : value.toString();
        return LinkText::Encode(LinkText::Parse(text));
    }
    if (HasProperty(element, kConvertControl)) {
        TLink link;
        link.control = ReadString(element, kConvertControl);
        link.type = ReadOrdinal(element, QStringLiteral("ConvertType"));
        link.param = ReadString(element, QStringLiteral("ConvertParam"));
        // A check box with no partner, type 0 and no parameter stores no link rather than an empty
        // one.
        if (link.control.isEmpty() && link.type == 0 && link.param.isEmpty())
            return {};
        return LinkText::Encode({ link });
    }
    return {};
}

// Mirrors LinksText. A list gets every parsed link re-encoded. A check box takes only the first
// link; with none, value(0) gives a default-built link whose fields are still written, so the
// three properties are reset.
void ApplyLinks(QObject *element, const QString &stored)
{
    const QList<LinkText::TLink> links = LinkText::Parse(stored);
    if (HasProperty(element, kConvertItems)) {
        const QMetaProperty p = FindProperty(element, kConvertItems);
        const QString text = LinkText::Encode(links);
        if (QObject *list = p.read(element).value<QObject *>())
            WriteString(list, kText, text);
        else if (p.isWritable())
            p.write(element, text);
        return;
    }
    if (HasProperty(element, kConvertControl)) {
        const LinkText::TLink link = links.value(0);
        WriteString(element, kConvertControl, link.control);
        WriteOrdinal(element, QStringLiteral("ConvertType"), link.type);
        WriteString(element, QStringLiteral("ConvertParam"), link.param);
    }
}

// The toolkit's own edit text stands in for an element without Text.
QString TextProperty(const QObject *element)
{
    if (HasProperty(element, kText))
        return kText;
    // Qt's text editors have no Text property, so their plainText is used; an element with neither
    // gets an empty name, and its text is neither read nor written.
    if (element->inherits("QTextEdit") || element->inherits("QPlainTextEdit"))
        return QStringLiteral("plainText");
    return {};
}

} // namespace

void TGraph::SetComponent(QObject *element)
{
    // Starting from a cleared record means every field the element does not publish keeps its
    // cleared value; with a null element the record stays cleared and points at no component.
    Clear();
    m_component = element;
    if (!element)
        return;
    // The kind comes first because the choice of caption or text at the end depends on CellType.
    SetCellType(ElementKind::KindOf(element));

    SetElemName(ElementName(element));
    for (const F field : { F::Left, F::Top, F::Width, F::Height })
        SetMM(field, ReadReal(element, PropertyOf(field)));
    ElementFont::Read(element, m_block);
    // An empty item list leaves StrItems as cleared rather than storing an empty string.
    const QString items = GraphEncodings::EncodeStrItems(ItemLines(element));
    if (!items.isEmpty())
        SetStr(F::StrItems, items);
    SetStr(F::ConvertItems, LinksText(element));
    for (const F field : kPlainFields)
        ReadField(element, m_block, field);
    SetStr(F::EmptyFillChar, QString(FillChar(element)));
    SetFlag(F::Enabled, ReadBool(element, QStringLiteral("ReadOnly")));
    m_valueStep = ReadReal(element, QStringLiteral("ValueStep"));

    // Later sources replace earlier ones; rich text keeps the markup.
    QString text;
    // Each source present overwrites the one before, so an element with a caption, a text and rich
    // text ends with the rich text. The caption counts only for kinds that carry one.
    if (HasCaption(CellType()) && HasProperty(element, kCaption))
        text = ReadString(element, kCaption);
    const QString textProperty = TextProperty(element);
    if (!textProperty.isEmpty())
        text = ReadString(element, textProperty);
    if (HasProperty(element, QStringLiteral("RichText")))
        text = ReadString(element, QStringLiteral("RichText"));
    SetTextBlock(text);
}

void TGraph::ApplyTo(QObject *element)
{
    // Nothing is cleared or re-read here: the record is written onto the element, and the element
    // becomes its component even when null.
    m_component = element;
    if (!element)
        return;
    const TGraphBlock &b = m_block;
    if (HasProperty(element, kName))
        WriteString(element, kName, ElemName());
    else
        element->setObjectName(ElemName());
    ApplyFields(element, b,
        { F::Alignment, F::Group, F::Color, F::CheckColor, F::FrameColor, F::MaxLength, F::DataKind,
            F::PenWidth, F::PenStyle, F::AutoSize, F::Stretch, F::Transparent, F::FileExt, F::DBField,
            F::DatasetID, F::InitByRef, F::RefID, F::RefField, F::RefAutoSave, F::RefKeyField,
            F::EmptyFilling });
    ApplyFillChar(element, QChar(char16_t(Num(F::EmptyFillChar))));
    WriteBool(element, QStringLiteral("ReadOnly"), !Flag(F::Enabled));
    ApplyFields(element, b, { F::IsBlank, F::Printable, F::SecondPrint });
    // Only the property the record's kind carries: writing an empty text
    // into the other one would wipe an element that publishes both.
    if (HasCaption(CellType()))
        WriteString(element, kCaption, Caption());
    ApplyFields(element, b, { F::ColCount, F::ColIndex, F::RowCount, F::RowIndex, F::LineDir, F::Hint });
    // Text is written only for kinds that carry text, and only into a Text or Qt edit-text
    // property; other elements keep theirs.
    if (HasText(CellType())) {
        const QString textProperty = TextProperty(element);
        if (!textProperty.isEmpty())
            WriteString(element, textProperty, Text());
    }
    WriteReal(element, QStringLiteral("ValueStep"), m_valueStep);
    ApplyFields(element, b,
        { F::Required, F::TextOffset, F::PenColor, F::BrushColor, F::BrushStyle, F::DropDownCount, F::Checked,
            F::CheckerType, F::CheckInRect, F::ClearBox, F::CheckWidth, F::DrawCaption, F::EvaluateFunc,
            F::ValidateFunc, F::ComplexValue, F::EditContents, F::FormuleField, F::ConstValue, F::MinValue,
            F::MaxValue });
    ApplyItems(element, Str(F::StrItems));
    ApplyLinks(element, Str(F::ConvertItems));
    ElementFont::Apply(element, b);
    // Last: a label that sizes itself to its caption does so on every caption,
    // font and size flag above, and the file's rectangle is what prints.
    ApplyFields(element, b, { F::Left, F::Top, F::Width, F::Height });
}
