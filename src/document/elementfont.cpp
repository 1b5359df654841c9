#include "document/elementfont.h"

#include "core/propertyaccess.h"
#include "document/graphblock.h"

#include <QFont>
#include <QMetaProperty>
#include <QObject>

namespace {

using namespace PropertyAccess;

// A Font the element's own class publishes. The toolkit's widgets all have a
// "font" property, which names compared without case would take for it; the
// kinds without a font of their own (check box, line, rectangle, picture)
// must keep empty font fields.
bool HasOwnFont(const QObject *object)
{
    const QMetaProperty p = FindProperty(object, QStringLiteral("Font"));
    if (!p.isValid())
        return false;
    const QMetaObject *declaring = p.enclosingMetaObject();
    return !(declaring && declaring->className()[0] == 'Q');
}

// The object whose Font property holds the font: the element, or its Style.
QObject *FontOwner(const QObject *element)
{
    if (HasOwnFont(element))
        return const_cast<QObject *>(element);
    QObject *style = ReadObject(element, QStringLiteral("Style"));
    if (style && HasOwnFont(style))
        return style;
    return nullptr;
}

int StyleBits(const QFont &font)
{
    int bits = 0;
    if (font.bold())
        bits |= ElementFont::Bold;
    if (font.italic())
        bits |= ElementFont::Italic;
    if (font.underline())
        bits |= ElementFont::Underline;
    if (font.strikeOut())
        bits |= ElementFont::StrikeOut;
    return bits;
}

void ReadFromObject(const QObject *font, TGraphBlock &block)
{
    block.SetNum(TGraphField::CharSet, ReadInteger(font, QStringLiteral("Charset")));
    block.SetStr(TGraphField::FontName, ReadString(font, QStringLiteral("Name")));
    block.SetNum(TGraphField::FontSize, ReadInteger(font, QStringLiteral("Size")));
    block.SetNum(TGraphField::FontStyle, ReadOrdinal(font, QStringLiteral("Style")));
    block.SetNum(TGraphField::FontColor, ReadInteger(font, QStringLiteral("Color")));
}

void ApplyToObject(QObject *font, const TGraphBlock &block)
{
    WriteInteger(font, QStringLiteral("Charset"), block.Num(TGraphField::CharSet));
    WriteString(font, QStringLiteral("Name"), block.Str(TGraphField::FontName));
    WriteInteger(font, QStringLiteral("Size"), block.Num(TGraphField::FontSize));
    WriteOrdinal(font, QStringLiteral("Style"), int(block.Num(TGraphField::FontStyle)));
    WriteInteger(font, QStringLiteral("Color"), block.Num(TGraphField::FontColor));
}

} // namespace

namespace ElementFont {

bool Read(const QObject *element, TGraphBlock &block)
{
    const QObject *owner = FontOwner(element);
    if (!owner)
        return false;
    const QVariant value = ReadProperty(owner, QStringLiteral("Font"));
    if (QObject *font = value.value<QObject *>()) {
        ReadFromObject(font, block);
        return true;
    }
    const QFont font = value.value<QFont>();
    block.SetNum(TGraphField::CharSet, ReadInteger(owner, QStringLiteral("FontCharset")));
    // A family or size the element was never given is the machine's default;
    // writing it would make the file differ from one machine to the next.
    const bool ownFamily = font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved);
    block.SetStr(TGraphField::FontName, ownFamily ? font.family() : QString());
    const double points = font.resolveMask() & QFont::SizeResolved ? font.pointSizeF() : 0;
    block.SetNum(TGraphField::FontSize, points > 0 ? qRound(points) : 0);
    block.SetNum(TGraphField::FontStyle, StyleBits(font));
    block.SetNum(TGraphField::FontColor, ReadInteger(owner, QStringLiteral("FontColor")));
    return true;
}

void Apply(QObject *element, const TGraphBlock &block)
{
    QObject *owner = FontOwner(element);
    if (!owner)
        return;
    const QVariant value = ReadProperty(owner, QStringLiteral("Font"));
    if (QObject *font = value.value<QObject *>()) {
        ApplyToObject(font, block);
        return;
    }
    WriteInteger(owner, QStringLiteral("FontCharset"), block.Num(TGraphField::CharSet));
    QFont font = value.value<QFont>();
    const QString family = block.Str(TGraphField::FontName);
    if (!family.isEmpty())
        font.setFamilies({ family });
    // A size of 0 means the control's default; QFont refuses it.
    if (block.Num(TGraphField::FontSize) > 0)
        font.setPointSize(int(block.Num(TGraphField::FontSize)));
    const int bits = int(block.Num(TGraphField::FontStyle));
    font.setBold(bits & Bold);
    font.setItalic(bits & Italic);
    font.setUnderline(bits & Underline);
    font.setStrikeOut(bits & StrikeOut);
    WriteProperty(owner, QStringLiteral("Font"), font);
    WriteInteger(owner, QStringLiteral("FontColor"), block.Num(TGraphField::FontColor));
}

} // namespace ElementFont
