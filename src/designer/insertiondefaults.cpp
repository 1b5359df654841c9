/*
 * Writes the defaults a newly placed element gets, through PropertyAccess by property name, with
 * the set chosen by ElementRegistry::KindOf. Every element first loses its cursor and hint and is
 * enabled; then, per kind, content, colour, font and print flags are reset. Pictures, shapes and
 * lines are also lowered beneath their siblings. Kinds the switch does not list get only the
 * common part.
 */
#include "designer/insertiondefaults.h"

#include "core/propertyaccess.h"
#include "elements/elementcolor.h"
#include "elements/elementregistry.h"

#include <QDate>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace InsertionDefaults {

namespace {

    using namespace PropertyAccess;
    namespace Kind = ElementRegistry;

    // Written unchanged into FontCharset by setFont.
    constexpr int CyrillicCharset = 204;

    // Arial, 10 points, black, regular, Cyrillic character set.
    void setFont(QWidget *e)
    {
        // Face, size and each style flag go as one Font value; colour and charset are separate
        // integer properties.
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        WriteProperty(e, QStringLiteral("Font"), font);
        WriteInteger(e, QStringLiteral("FontColor"), ElementColor::clBlack);
        WriteInteger(e, QStringLiteral("FontCharset"), CyrillicCharset);
    }

    void setPrintFlags(QWidget *e, bool isBlank)
    {
        // IsBlank and the two print flags are always opposite: a blank element is neither
        // Printable nor SecondPrint, any other element is both.
        WriteBool(e, QStringLiteral("IsBlank"), isBlank);
        WriteBool(e, QStringLiteral("Printable"), !isBlank);
        WriteBool(e, QStringLiteral("SecondPrint"), !isBlank);
    }

    void setPen(QWidget *e)
    {
        // Black solid pen one unit wide; PenStyle is written as its enumerator name in a string,
        // not as an ordinal.
        WriteInteger(e, QStringLiteral("PenColor"), ElementColor::clBlack);
        WriteProperty(e, QStringLiteral("PenStyle"), QStringLiteral("psSolid"));
        WriteInteger(e, QStringLiteral("PenWidth"), 1);
    }

} // namespace

void Apply(QWidget *e)
{
    // A null element is ignored.
    if (!e)
        return;
    // Every kind: default cursor, no hint, hints off, enabled.
    e->unsetCursor();
    WriteString(e, QStringLiteral("Hint"), QString());
    WriteBool(e, QStringLiteral("ShowHint"), false);
    e->setEnabled(true);

    // Alignment values go as enumerator names in a string, as the other enumeration properties in
    // this file do.
    const QString left = QStringLiteral("taLeftJustify");
    // Kinds not handled below keep only the common defaults written above.
    switch (ElementRegistry::KindOf(e)) {
    case Kind::KindRichEdit:
        WriteInteger(e, QStringLiteral("MaxLength"), 0);
        WriteProperty(e, QStringLiteral("Alignment"), left);
        WriteBool(e, QStringLiteral("ReadOnly"), false);
        WriteInteger(e, QStringLiteral("Color"), ElementColor::clWhite);
        WriteString(e, QStringLiteral("RichText"), QString());
        WriteString(e, QStringLiteral("SimpleText"), QString());
        setFont(e);
        // All four borders are switched off one by one by name.
        for (const char *side : { "BorderLeft", "BorderTop", "BorderRight", "BorderBottom" })
            WriteBool(e, QString::fromLatin1(side), false);
        // The input kinds (rich edit, edit, combo, date, check box) print and are not blanks;
        // labels, images, shapes and lines are blanks.
        setPrintFlags(e, false);
        break;
    case Kind::KindEdit:
        WriteBool(e, QStringLiteral("ReadOnly"), false);
        WriteInteger(e, QStringLiteral("MaxLength"), 0);
        WriteString(e, QStringLiteral("RichText"), QString());
        WriteInteger(e, QStringLiteral("Color"), ElementColor::clWhite);
        setFont(e);
        WriteString(e, QStringLiteral("SimpleText"), QString());
        setPrintFlags(e, false);
        break;
    case Kind::KindComboEdit:
        WriteBool(e, QStringLiteral("AutoSize"), true);
        WriteBool(e, QStringLiteral("ReadOnly"), false);
        WriteProperty(e, QStringLiteral("StrItems"), QStringList());
        WriteInteger(e, QStringLiteral("Color"), ElementColor::clWhite);
        setFont(e);
        WriteString(e, QStringLiteral("Text"), QString());
        setPrintFlags(e, false);
        break;
    case Kind::KindDateEdit:
        WriteBool(e, QStringLiteral("AutoSize"), true);
        WriteBool(e, QStringLiteral("ReadOnly"), false);
        // An empty QVariant is written for Date, as for Picture below.
        WriteProperty(e, QStringLiteral("Date"), QVariant());
        WriteInteger(e, QStringLiteral("Color"), ElementColor::clWhite);
        setFont(e);
        WriteString(e, QStringLiteral("Text"), QString());
        setPrintFlags(e, false);
        break;
    case Kind::KindCheckBox:
        WriteProperty(e, QStringLiteral("CheckerType"), QStringLiteral("ctVtype"));
        WriteBool(e, QStringLiteral("ReadOnly"), false);
        WriteBool(e, QStringLiteral("Checked"), false);
        WriteInteger(e, QStringLiteral("Color"), ElementColor::clWhite);
        WriteBool(e, QStringLiteral("ClearBox"), false);
        setPrintFlags(e, false);
        break;
    case Kind::KindLabel:
        // Sizing off first, so the caption does not shrink the rectangle the
        // label was placed at.
        WriteBool(e, QStringLiteral("AutoSize"), false);
        // The caption starts as the element's object name, so for a label to show it the name must
        // be set before Apply.
        WriteString(e, QStringLiteral("Caption"), e->objectName());
        WriteProperty(e, QStringLiteral("Alignment"), left);
        WriteBool(e, QStringLiteral("Transparent"), true);
        WriteBool(e, QStringLiteral("WordWrap"), true);
        setFont(e);
        setPrintFlags(e, true);
        break;
    case Kind::KindImage:
        WriteProperty(e, QStringLiteral("Picture"), QVariant());
        setPrintFlags(e, true);
        // lower() moves the element to the bottom of its siblings' stacking order, so later
        // elements are drawn over it.
        e->lower();
        break;
    case Kind::KindShape:
        WriteProperty(e, QStringLiteral("Shape"), QStringLiteral("stRectangle"));
        WriteInteger(e, QStringLiteral("BrushColor"), ElementColor::clWhite);
        WriteProperty(e, QStringLiteral("BrushStyle"), QStringLiteral("bsClear"));
        setPen(e);
        setPrintFlags(e, true);
        // Shapes go behind the other elements for the same reason as images.
        e->lower();
        break;
    case Kind::KindLine:
        WriteProperty(e, QStringLiteral("LineDirection"), QStringLiteral("ldLT2RT"));
        setPen(e);
        setPrintFlags(e, true);
        e->lower();
        break;
    default:
        break;
    }
}

} // namespace InsertionDefaults
