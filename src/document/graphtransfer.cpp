// Building a field record from an element and applying it back, by property
// name only, in the read and apply orders of the property table.
#include "document/graph.h"

#include "core/elementkind.h"
#include "core/linktext.h"
#include "core/propertyaccess.h"
#include "document/elementfont.h"
#include "document/elementproperty.h"
#include "document/graphencodings.h"

#include <QMetaProperty>
#include <QObject>
#include <QStringList>

using namespace PropertyAccess;
using F = TGraphField;

namespace {

const QString kName = QStringLiteral("Name");
const QString kText = QStringLiteral("Text");
const QString kConvertItems = QStringLiteral("ConvertItems");
const QString kConvertControl = QStringLiteral("ConvertControl");

void ReadField(const QObject *element, TGraphBlock &block, F field, const QString &property)
{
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

void ApplyField(QObject *element, const TGraphBlock &block, F field, const QString &property)
{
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

QString ElementName(const QObject *element)
{
    return HasProperty(element, kName) ? ReadString(element, kName) : element->objectName();
}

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
        if (link.control.isEmpty() && link.type == 0 && link.param.isEmpty())
            return {};
        return LinkText::Encode({ link });
    }
    return {};
}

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
    if (element->inherits("QTextEdit") || element->inherits("QPlainTextEdit"))
        return QStringLiteral("plainText");
    return {};
}

} // namespace

void TGraph::SetComponent(QObject *element)
{
    Clear();
    m_component = element;
    if (!element)
        return;
    SetCellType(ElementKind::KindOf(element));
    // Later sources of the text block replace earlier ones; rich text keeps
    // the markup.
    for (const TElementProperty *p : ElementProperties::ReadOrder()) {
        const QString &name = ElementProperties::Name(*p);
        switch (p->transfer) {
        case TPropertyTransfer::Plain:
            ReadField(element, m_block, *p->field, name);
            break;
        case TPropertyTransfer::Name:
            SetElemName(ElementName(element));
            break;
        case TPropertyTransfer::Millimetres:
            SetMM(*p->field, ReadReal(element, name));
            break;
        case TPropertyTransfer::Font:
            ElementFont::Read(element, m_block);
            break;
        case TPropertyTransfer::Items: {
            const QString items = GraphEncodings::EncodeStrItems(ItemLines(element));
            if (!items.isEmpty())
                SetStr(F::StrItems, items);
            break;
        }
        case TPropertyTransfer::Links:
            SetStr(F::ConvertItems, LinksText(element));
            break;
        case TPropertyTransfer::FillChar:
            SetStr(F::EmptyFillChar, QString(FillChar(element)));
            break;
        case TPropertyTransfer::ReadOnly:
            SetFlag(F::Enabled, ReadBool(element, name));
            break;
        case TPropertyTransfer::ValueStep:
            m_valueStep = ReadReal(element, name);
            break;
        case TPropertyTransfer::Caption:
            if (HasCaption(CellType()) && HasProperty(element, name))
                SetTextBlock(ReadString(element, name));
            break;
        case TPropertyTransfer::Text: {
            const QString textProperty = TextProperty(element);
            if (!textProperty.isEmpty())
                SetTextBlock(ReadString(element, textProperty));
            break;
        }
        case TPropertyTransfer::RichText:
            if (HasProperty(element, name))
                SetTextBlock(ReadString(element, name));
            break;
        case TPropertyTransfer::None:
            break;
        }
    }
}

void TGraph::ApplyTo(QObject *element)
{
    m_component = element;
    if (!element)
        return;
    for (const TElementProperty *p : ElementProperties::ApplyOrder()) {
        const QString &name = ElementProperties::Name(*p);
        switch (p->transfer) {
        case TPropertyTransfer::Plain:
        case TPropertyTransfer::Millimetres:
            ApplyField(element, m_block, *p->field, name);
            break;
        case TPropertyTransfer::Name:
            if (HasProperty(element, name))
                WriteString(element, name, ElemName());
            else
                element->setObjectName(ElemName());
            break;
        case TPropertyTransfer::Font:
            ElementFont::Apply(element, m_block);
            break;
        case TPropertyTransfer::Items:
            ApplyItems(element, Str(F::StrItems));
            break;
        case TPropertyTransfer::Links:
            ApplyLinks(element, Str(F::ConvertItems));
            break;
        case TPropertyTransfer::FillChar:
            ApplyFillChar(element, QChar(char16_t(Num(F::EmptyFillChar))));
            break;
        case TPropertyTransfer::ReadOnly:
            WriteBool(element, name, !Flag(F::Enabled));
            break;
        case TPropertyTransfer::ValueStep:
            WriteReal(element, name, m_valueStep);
            break;
        // Only the property the record's kind carries: writing an empty text
        // into the other one would wipe an element that publishes both.
        case TPropertyTransfer::Caption:
            if (HasCaption(CellType()))
                WriteString(element, name, Caption());
            break;
        case TPropertyTransfer::Text:
            if (HasText(CellType())) {
                const QString textProperty = TextProperty(element);
                if (!textProperty.isEmpty())
                    WriteString(element, textProperty, Text());
            }
            break;
        case TPropertyTransfer::RichText:
        case TPropertyTransfer::None:
            break;
        }
    }
}
