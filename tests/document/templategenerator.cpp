/*
 * Builds a document template at random but reproducibly from a seed, and returns its serialised
 * bytes along with each element's page, name and geometry. Generate first fills the template
 * header, the page parameters and the formula. It then plans unique names for every page, so that
 * links can point across pages. After that it creates real element widgets through ElementRegistry
 * on one surface per page and fills their properties by introspection, choosing values by each
 * property's type and name. Text helpers draw on windows-1251 characters, with occasional ones
 * outside it. The formula is built before any element, so that FormuleField and ConstValue can
 * name its sections and parameters.
 */
#include "templategenerator.h"

#include "core/propertyaccess.h"
#include "document/cp1251.h"
#include "document/doctemplate.h"
#include "elements/elementregistry.h"
#include "elements/rtf.h"
#include "elements/units.h"

#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRandomGenerator>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <memory>

using namespace PropertyAccess;

namespace TemplateGenerator {

namespace {

    // Kinds handed to ElementRegistry::CreateByKind, each drawn with equal chance; 7 is not in the
    // list.
    const int kKinds[] = { 1, 2, 3, 4, 5, 6, 8, 9, 10 };

    class TRandom
    {
    public:
        explicit TRandom(quint32 seed)
            : m_gen(seed)
        {
        }
        // Inclusive at both ends: bounded(n) yields 0..n-1, so Between(1, 100) calls bounded(100)
        // and returns 1..100. It requires high >= low.
        int Between(int low, int high) { return low + int(m_gen.bounded(quint32(high - low + 1))); }
        // True for percent of the 100 outcomes: Chance(0) never holds and Chance(100) always does.
        bool Chance(int percent) { return Between(1, 100) <= percent; }
        template <typename T> const T &Pick(const QList<T> &list)
        {
            // The list must not be empty, since Between(0, -1) has no valid result.
            return list.at(Between(0, int(list.size()) - 1));
        }

    private:
        // Seeded once in the constructor, so a given seed replays the same sequence of draws, and
        // with it the same template.
        QRandomGenerator m_gen;
    };

    // Every character windows-1251 has, its edges most often: the first
    // printable byte, the Cyrillic letters at both ends of the upper half,
    // the punctuation of 0x80..0xBF, and the XML specials.
    QList<QChar> CodePageCharacters()
    {
        QList<QChar> all;
        // Tries each byte from 0x20 up and keeps only those that decode to a single printable
        // character other than the replacement character, which drops unmapped bytes.
        for (int b = 0x20; b <= 0xFF; ++b) {
            const QString c = Cp1251::Decode(QByteArray(1, char(b)));
            if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter && c.at(0).isPrint())
                all << c.at(0);
        }
        return all;
    }

    QString EdgeText(TRandom &r, int maxLength, bool beyondCodePage)
    {
        static const QList<QChar> all = CodePageCharacters();
        static const QList<QChar> edges { QChar(u' '), QChar(u'!'), QChar(u'~'), QChar(0x0402), QChar(0x0452),
            QChar(0x20AC), QChar(0x2116), QChar(0x00A0), QChar(0x0410), QChar(0x044F), QChar(0x0401),
            QChar(0x0451), QChar(0x0406), QChar(0x0456), QChar(0x0407), QChar(0x0457), QChar(0x0490),
            QChar(0x0491), QChar(u'<'), QChar(u'&'), QChar(u'"'), QChar(u'\''), QChar(u'>') };
        // Characters the code page lacks go out as references.
        static const QList<QChar> beyond { QChar(0x2265), QChar(0x03A9), QChar(0x4E2D), QChar(0x00E9) };
        // Length runs from 1 to maxLength, so the result is never empty.
        const int length = r.Between(1, maxLength);
        QString text;
        for (int i = 0; i < length; ++i) {
            // When beyondCodePage is set, 5% of characters come from outside the code page; the
            // rest are edges 40% of the time and the full set otherwise.
            if (beyondCodePage && r.Chance(5))
                text += r.Pick(beyond);
            else
                text += r.Chance(40) ? r.Pick(edges) : r.Pick(all);
        }
        return text;
    }

    QString Name(TRandom &r, int maxLength)
    {
        // Mixes Latin, underscore and Cyrillic letters, including the Ukrainian and Belarusian
        // ones.
        static const QString letters = QStringLiteral("ABCXYZabcxyz_АБВЭЮЯабвэюяЁёЂђЎўІіЇїЄєҐґ");
        const int length = r.Between(1, maxLength);
        QString name;
        for (int i = 0; i < length; ++i)
            name += letters.at(r.Between(0, int(letters.size()) - 1));
        if (r.Chance(30))
            name += QString::number(r.Between(0, 99));
        // The optional number can push the name over the limit, so it is cut back: with maxLength
        // 20, twenty letters plus "57" return just the twenty letters.
        return name.left(maxLength);
    }

    // A formula with its parameters, variables and sections, and their names.
    struct TFormula
    {
        QString text;
        QStringList parameters;
        QStringList sections;
    };

    TFormula Formula(TRandom &r)
    {
        TFormula f;
        // One formula in five is left empty, with no text, parameters or sections; StringFor then
        // gives empty FormuleField and ConstValue.
        if (r.Chance(20))
            return f;
        QStringList lines { QStringLiteral("[ПАРАМЕТРЫ]") };
        for (int i = r.Between(1, 4); i > 0; --i) {
            // The count suffix runs downward, so three parameters end in 3, 2 and 1.
            const QString name = Name(r, 12) + QString::number(i);
            f.parameters << name;
            lines << QStringLiteral("%1=%2").arg(name).arg(r.Between(0, 1000));
        }
        lines << QStringLiteral("[ПЕРЕМЕННЫЕ]") << QStringLiteral("Итог=0");
        for (int i = r.Between(1, 3); i > 0; --i) {
            const QString name = Name(r, 12) + QString::number(i);
            f.sections << name;
            // Every section tests the first parameter, which exists because at least one is made.
            // Quotes are removed from the literal so that the string stays closed.
            lines << QStringLiteral("[%1]").arg(name) << QStringLiteral("; %1").arg(EdgeText(r, 20, false))
                  << QStringLiteral("ЕСЛИ %1 > 10 ТО { Итог:=%1 * 2; }").arg(f.parameters.first())
                  << QStringLiteral("Итог:=\"%1\";").arg(EdgeText(r, 10, false).remove(u'"'))
                  << QStringLiteral("КОНЕЦ.");
        }
        // Line endings are CRLF or LF, and sometimes a trailing CRLF is added, so the template
        // carries both styles.
        f.text = lines.join(r.Chance(50) ? QStringLiteral("\r\n") : QStringLiteral("\n"));
        if (r.Chance(50))
            f.text += QStringLiteral("\r\n");
        return f;
    }

    QString RichText(TRandom &r)
    {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        static const QStringList families { QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
            QStringLiteral("Courier New") };
        // Builds one to four runs, each in its own random character format, and sometimes starts a
        // new block after a run.
        for (int i = r.Between(1, 4); i > 0; --i) {
            QTextCharFormat format;
            format.setFontFamilies({ r.Pick(families) });
            format.setFontPointSize(r.Between(6, 28));
            format.setFontWeight(r.Chance(30) ? QFont::Bold : QFont::Normal);
            format.setFontItalic(r.Chance(30));
            format.setFontUnderline(r.Chance(20));
            format.setFontStrikeOut(r.Chance(10));
            // Any 24-bit value is taken as an RGB colour.
            format.setForeground(QColor::fromRgb(r.Between(0, 0xFFFFFF)));
            cursor.insertText(EdgeText(r, 15, true), format);
            if (r.Chance(30))
                cursor.insertBlock();
        }
        // The document is stored as RTF produced by Rtf::FromDocument.
        return Rtf::FromDocument(doc);
    }

    QString Links(TRandom &r, const QStringList &partners)
    {
        QStringList items;
        // Each item has the form partner||number||param, with null for an empty part, and items
        // are joined by @@, e.g. "Abc||4||null@@null||0||xy".
        for (int i = r.Between(0, 3); i > 0; --i) {
            const QString partner = r.Chance(90) ? r.Pick(partners) : QString();
            const QString param = r.Chance(50) ? Name(r, 8) : QString();
            items << QStringLiteral("%1||%2||%3")
                         .arg(partner.isEmpty() ? QStringLiteral("null") : partner)
                         .arg(r.Between(0, 11))
                         .arg(param.isEmpty() ? QStringLiteral("null") : param);
        }
        // A partner has at most 20 characters and a parameter at most 8, so one item is at most 34
        // characters and three items at most 106, well below the 254 limit.
        QString text = items.join(QStringLiteral("@@"));
        // A list that does not fit is not one the designer writes.
        while (text.size() > 254)
            text = text.left(text.lastIndexOf(QStringLiteral("@@")));
        return text;
    }

    QStringList ListItems(TRandom &r)
    {
        QStringList items;
        int length = 0;
        // Each item counts its length plus 2 toward 254, and the loop stops before the item that
        // would pass that total. An item can be empty once its '@' characters are removed.
        for (int i = r.Between(0, 8); i > 0; --i) {
            const QString item = EdgeText(r, 20, false).remove(u'@');
            length += int(item.size()) + 2;
            if (length > 254)
                break;
            items << item;
        }
        return items;
    }

    int Colour(TRandom &r)
    {
        // Black comes out at least one time in five; the rest may be any 24-bit value.
        return r.Chance(20) ? 0 : r.Between(0, 0xFFFFFF);
    }

    // An integer the element's property takes, by name.
    int IntegerFor(TRandom &r, const QString &name)
    {
        // This is checked first, so FontColor, PenColor, BrushColor and any other name ending in
        // Color takes a colour.
        if (name.endsWith(QLatin1String("Color")))
            return Colour(r);
        if (name == QLatin1String("EvaluateFunc"))
            return r.Pick(QList<int> { 0, 2000, 2001, 2003, 2004 });
        if (name == QLatin1String("ValidateFunc"))
            return r.Chance(30) ? 0 : r.Between(1000, 1008);
        if (name == QLatin1String("FontCharset"))
            return r.Pick(QList<int> { 0, 1, 204, 238 });
        if (name == QLatin1String("RefID") || name == QLatin1String("DatasetID"))
            return r.Chance(30) ? 0 : r.Between(1, 2000000);
        if (name == QLatin1String("PenWidth"))
            return r.Between(0, 20);
        // These are mostly small but sometimes reach 65535, which still fits the UShort
        // properties.
        if (name == QLatin1String("Group") || name == QLatin1String("MaxLength")
            || name == QLatin1String("DropDownCount"))
            return r.Chance(70) ? r.Between(0, 60) : r.Between(0, 65535);
        // Any other integer property gets 0..30.
        return r.Between(0, 30);
    }

    QString StringFor(TRandom &r, const QString &name, const TFormula &formula)
    {
        if (name == QLatin1String("Hint"))
            return r.Chance(30) ? QString() : EdgeText(r, 127, true);
        // Field names are upper-cased, and four in ten are empty.
        if (name == QLatin1String("DBField") || name == QLatin1String("RefField"))
            return r.Chance(40) ? QString() : Name(r, 25).toUpper();
        // References point into the formula, so a non-empty value always names a section or
        // parameter that exists; an empty formula gives empty strings.
        if (name == QLatin1String("FormuleField"))
            return formula.sections.isEmpty() || r.Chance(40) ? QString() : r.Pick(formula.sections);
        if (name == QLatin1String("ConstValue"))
            return formula.parameters.isEmpty() || r.Chance(40) ? QString() : r.Pick(formula.parameters);
        if (name == QLatin1String("MinValue") || name == QLatin1String("MaxValue"))
            return r.Chance(50) ? QString() : QString::number(r.Between(0, 999999));
        if (name == QLatin1String("FileExt"))
            return r.Pick(QStringList {
                QString(), QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png") });
        if (name == QLatin1String("EmptyFillChar"))
            return r.Pick(QStringList { QStringLiteral("#"), QStringLiteral("*"), QStringLiteral("-"),
                QStringLiteral("_"), QStringLiteral("№"), QStringLiteral(" ") });
        // One caption in five gets a CRLF and a second line.
        if (name == QLatin1String("Caption")) {
            QString caption = EdgeText(r, 40, true);
            if (r.Chance(20))
                caption += QStringLiteral("\r\n") + EdgeText(r, 20, true);
            return caption;
        }
        // Any string property not named above is written as an empty string.
        return QString();
    }

    QFont FontFor(TRandom &r)
    {
        static const QStringList families { QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
            QStringLiteral("Courier New"), QStringLiteral("Шрифт Ёё"), QStringLiteral("DejaVu Sans") };
        // The families include a Cyrillic name, and the point size can go as low as 1.
        QFont font(r.Pick(families));
        font.setPointSize(r.Between(1, 72));
        font.setBold(r.Chance(30));
        font.setItalic(r.Chance(30));
        font.setUnderline(r.Chance(20));
        font.setStrikeOut(r.Chance(10));
        return font;
    }

    // Properties the element classes declare, writable, that the generator
    // gives values by type; the ones named here are set apart or not at all.
    QList<QMetaProperty> GeneratedProperties(const QObject *element)
    {
        // Geometry is set through setGeometry, text and data kind are written first in
        // SetProperties, and the bounds are written after the generic pass. The other names listed
        // here are never written.
        static const QStringList apart { QStringLiteral("Name"), QStringLiteral("LeftMM"),
            QStringLiteral("TopMM"), QStringLiteral("WidthMM"), QStringLiteral("HeightMM"),
            QStringLiteral("Text"), QStringLiteral("RichText"), QStringLiteral("SimpleText"),
            QStringLiteral("DataKind"), QStringLiteral("MinValue"), QStringLiteral("MaxValue"),
            QStringLiteral("ConvertControl"), QStringLiteral("ConvertType"), QStringLiteral("ConvertParam"),
            QStringLiteral("FieldName"), QStringLiteral("RefName"), QStringLiteral("RefFieldName"),
            QStringLiteral("Picture"), QStringLiteral("Date"), QStringLiteral("PlainText") };
        QList<QMetaProperty> result;
        // Walks from the most derived class toward QObject and skips every class without the Tct
        // prefix, so objectName and the other base-class properties are never drawn.
        for (const QMetaObject *mo = element->metaObject(); mo; mo = mo->superClass()) {
            if (!QByteArray(mo->className()).startsWith("Tct"))
                continue;
            // Starting at propertyOffset takes only the properties this class declares itself, so
            // none is listed twice by an ancestor.
            for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
                const QMetaProperty p = mo->property(i);
                if (p.isWritable() && !apart.contains(QString::fromLatin1(p.name())))
                    result << p;
            }
        }
        return result;
    }

    void SetProperties(TRandom &r, QWidget *e, int kind, const TFormula &formula, const QStringList &partners)
    {
        // Markup brings its own paragraph alignment: text first; the data
        // kind before the bounds it checks.
        if (kind == 1 || (kind == 2 && r.Chance(50)))
            WriteString(e, QStringLiteral("RichText"), RichText(r));
        else if (kind == 2 && r.Chance(70))
            WriteString(e, QStringLiteral("Text"), EdgeText(r, 60, true));
        if (HasProperty(e, QStringLiteral("DataKind")))
            WriteOrdinal(e, QStringLiteral("DataKind"), r.Between(0, 2));

        for (const QMetaProperty &p : GeneratedProperties(e)) {
            const QString name = QString::fromLatin1(p.name());
            // Picks a key index and writes that key's value, so only declared values are used,
            // even when they are not contiguous.
            if (p.isEnumType()) {
                const QMetaEnum en = p.enumerator();
                WriteOrdinal(e, name, en.value(r.Between(0, en.keyCount() - 1)));
                continue;
            }
            // Types not handled here keep whatever the element was created with.
            switch (p.metaType().id()) {
            case QMetaType::Bool:
                WriteBool(e, name, r.Chance(50));
                break;
            case QMetaType::Int:
            case QMetaType::UShort:
                WriteInteger(e, name, IntegerFor(r, name));
                break;
            case QMetaType::Double:
                // Half the time the value is 0.0; otherwise it is hundredths from 0.01 to 1000.00,
                // e.g. 12345 becomes 123.45.
                WriteReal(e, name, r.Chance(50) ? 0.0 : r.Between(1, 100000) / 100.0);
                break;
            case QMetaType::QString:
                WriteString(e, name, StringFor(r, name, formula));
                break;
            case QMetaType::QStringList:
                WriteProperty(e, name, ListItems(r));
                break;
            case QMetaType::QFont:
                WriteProperty(e, name, FontFor(r));
                break;
            default:
                break;
            }
        }
        // The bounds come after the generic pass, because the apart list keeps that pass from
        // writing them.
        for (const QString &bound : { QStringLiteral("MinValue"), QStringLiteral("MaxValue") }) {
            if (HasProperty(e, bound))
                WriteString(e, bound, StringFor(r, bound, formula));
        }
        // Only elements that publish a ConvertItems object get links; the partners may be on any
        // page.
        if (QObject *links = ReadObject(e, QStringLiteral("ConvertItems")))
            WriteString(links, QStringLiteral("Text"), Links(r, partners));
    }

} // namespace

TGenerated Generate(quint32 seed)
{
    TRandom r(seed);
    TGenerated result;
    TDocTemplate doc;
    // The GUID is fixed rather than drawn from the seed.
    doc.SetGuid(QStringLiteral("{0F0E0D0C-0B0A-0908-0706-050403020100}"));
    doc.TemplateName = r.Chance(20) ? QString() : EdgeText(r, 60, true);
    doc.BlankName = r.Chance(20) ? QString() : EdgeText(r, 60, true);
    QList<int> countries;
    // Zero to three country codes from 1..999; the same code can appear twice.
    for (int i = r.Between(0, 3); i > 0; --i)
        countries << r.Between(1, 999);
    doc.SetCountries(countries);
    doc.PageColor = Colour(r);
    const TFormula formula = Formula(r);

    // The page as the designer has it: whole pixels, millimetres derived.
    const bool landscape = r.Chance(30);
    // Sixty percent of pages are 794 by 1123 pixels; the rest have each side drawn from 200..2400
    // pixels. In landscape the two sides are swapped.
    QSize page = r.Chance(60) ? QSize(794, 1123) : QSize(r.Between(200, 2400), r.Between(200, 2400));
    if (landscape)
        page.transpose();
    TGraphList &graphs = doc.Graphs();
    // Parameter 0 takes the height and parameter 1 the width, both converted from pixels. The
    // remaining parameters are drawn as 0..120 pixels and converted the same way.
    graphs.SetPageParam(0, Units::PixelsToMM(page.height()));
    graphs.SetPageParam(1, Units::PixelsToMM(page.width()));
    for (int i = 2; i < TGraphList::PageParamCount; ++i)
        graphs.SetPageParam(i, Units::PixelsToMM(r.Between(0, 120)));
    graphs.SetLandscape(landscape ? 1 : 0);
    graphs.SetLanguageIndex(r.Between(0, 2));
    graphs.SetEvalFunc(formula.text);
    const int pages = r.Between(1, 2);
    // The page count is set before SelectPage is called for each page below.
    graphs.SetPageCount(pages);

    // Names first: links point at elements of any page.
    struct TPlan
    {
        int page;
        int kind;
        QString name;
    };
    QList<TPlan> plan;
    QStringList names;
    for (int p = 1; p <= pages; ++p) {
        // A page can get no elements at all. The retry loop keeps names unique across every page,
        // ignoring case.
        for (int i = r.Between(0, 12); i > 0; --i) {
            QString name;
            do
                name = Name(r, 20);
            while (names.contains(name, Qt::CaseInsensitive));
            names << name;
            plan.append({ p, kKinds[r.Between(0, int(std::size(kKinds)) - 1)], name });
        }
    }

    // Elements are created with their page's surface as parent. The vector keeps every surface,
    // and so its elements, alive until ToBytes has run.
    std::vector<std::unique_ptr<QWidget>> surfaces;
    for (int p = 1; p <= pages; ++p) {
        auto surface = std::make_unique<QWidget>();
        surface->resize(page);
        graphs.SelectPage(p);
        for (const TPlan &item : plan) {
            if (item.page != p)
                continue;
            QWidget *e = ElementRegistry::CreateByKind(item.kind, surface.get());
            e->setObjectName(item.name);
            // Properties are set before the geometry, and they take draws from the same generator,
            // so reordering these steps changes every later value for a given seed.
            SetProperties(r, e, item.kind, formula, names);
            // The offset range keeps the element inside the page: on a page 794 pixels wide, an
            // element 300 wide gets a left edge of 0..494.
            const int width = r.Between(1, qMin(400, page.width()));
            const int height = r.Between(1, qMin(200, page.height()));
            e->setGeometry(QRect(
                r.Between(0, page.width() - width), r.Between(0, page.height() - height), width, height));
            graphs.AddElement(e);
            // Records the geometry the widget reports after setGeometry, for comparison once the
            // bytes are read back.
            result.elements.append({ p, item.name, e->geometry() });
        }
        surfaces.push_back(std::move(surface));
    }
    graphs.DropUnnamed();
    result.bytes = doc.ToBytes();
    return result;
}

} // namespace TemplateGenerator
