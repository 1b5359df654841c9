#include "document/templatereader.h"

#include "document/doctemplate.h"
#include "document/templateerror.h"
#include "document/templateschema.h"
#include "document/valueforms.h"
#include "document/xmltree.h"

#include <QVarLengthArray>

namespace TemplateReader {

namespace {

using namespace TemplateSchema;
using F = TGraphField;

// Any value that makes the file's structure broken.
struct TBroken
{
};

QString ChildText(const TXmlNode *node)
{
    return node ? node->text : QString();
}

// A text value as stored: white space only counts as no text, and the line
// break and indentation the writer puts before an end tag are not part of it.
QString StoredText(const QString &raw)
{
    if (ValueForms::IsBlank(raw))
        return {};
    const qsizetype lastBreak = raw.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0)
        return raw;
    for (qsizetype i = lastBreak + 1; i < raw.size(); ++i) {
        if (raw.at(i) != QLatin1Char(' ') && raw.at(i) != QLatin1Char('\t'))
            return raw;
    }
    return raw.left(lastBreak);
}

qint64 Integer(QStringView text, qint64 fallback)
{
    if (ValueForms::IsBlank(text))
        return fallback;
    bool ok = false;
    const qint64 v = ValueForms::ParseInteger(text, &ok);
    if (!ok)
        throw TBroken();
    return v;
}

bool Boolean(QStringView text, bool fallback)
{
    if (ValueForms::IsBlank(text))
        return fallback;
    bool ok = false;
    const bool v = ValueForms::ParseBool(text, &ok);
    if (!ok)
        throw TBroken();
    return v;
}

// Reals in attributes must be numbers; in child elements anything else is 0.
double RealAttribute(QStringView text)
{
    if (ValueForms::IsBlank(text))
        return 0.0;
    bool ok = false;
    const double v = ValueForms::ParseReal(text, &ok);
    if (!ok)
        throw TBroken();
    return v;
}

double RealChild(QStringView text)
{
    bool ok = false;
    const double v = ValueForms::ParseReal(text, &ok);
    return ok ? v : 0.0;
}

QList<int> Countries(QStringView text)
{
    QList<int> codes;
    for (const QStringView piece : text.split(u';')) {
        if (ValueForms::IsBlank(piece))
            continue;
        bool ok = false;
        const qint64 v = ValueForms::ParseInteger(piece, &ok);
        codes << (ok ? int(v) : 0);
    }
    return codes;
}

// Geometry, print flags and list count: the attributes an element and a
// table column share.
void ReadAttributes(const TXmlNode &node, TGraphBlock &block, bool element)
{
    for (const QXmlStreamAttribute &a : node.attributes) {
        const QStringView name = a.name();
        const QStringView value = a.value();
        if (name == u"left")
            block.SetMM(F::Left, RealAttribute(value));
        else if (name == u"top")
            block.SetMM(F::Top, RealAttribute(value));
        else if (name == u"width")
            block.SetMM(F::Width, RealAttribute(value));
        else if (name == u"height")
            block.SetMM(F::Height, RealAttribute(value));
        else if (name == u"isblank")
            block.SetFlag(F::IsBlank, Boolean(value, false));
        else if (name == u"printable")
            block.SetFlag(F::Printable, Boolean(value, false));
        else if (name == u"secondprint")
            block.SetFlag(F::SecondPrint, Boolean(value, false));
        else if (name == u"listcount")
            block.SetNum(F::DropDownCount, Integer(value, 0));
        else if (element && name == u"page")
            block.SetNum(F::PageNo, Integer(value, 0));
        else if (element && name == u"type")
            block.SetNum(F::CellType, Integer(value, 0));
        else if (element && name == u"name")
            block.SetStr(F::ElemName, value.toString());
    }
}

// One child value into a record (or a column block when record is null).
void ReadChild(const TChild &child, const TXmlNode &node, TGraphBlock &block, TGraph *record)
{
    switch (child.form) {
    case TForm::Integer:
        block.SetNum(child.field, Integer(node.text, 0));
        break;
    case TForm::Bool: {
        const bool v = Boolean(node.text, false);
        // An element's record holds the negation of its read-only value.
        block.SetFlag(child.field, child.field == F::Enabled && record ? !v : v);
        break;
    }
    case TForm::Text:
        block.SetStr(child.field, StoredText(node.text));
        break;
    case TForm::FillChar: {
        const QString text = StoredText(node.text);
        block.SetStr(F::EmptyFillChar, text.isEmpty() ? QStringLiteral("*") : text.left(1));
        break;
    }
    case TForm::ValueStep:
        if (record)
            record->SetValueStep(RealChild(node.text));
        break;
    case TForm::TextBlock:
        if (record && TGraph::HasText(record->CellType()))
            record->SetTextBlock(StoredText(node.text));
        break;
    case TForm::Caption:
        if (record && TGraph::HasCaption(record->CellType()))
            record->SetTextBlock(StoredText(node.text));
        break;
    }
}

// The first child of each name counts; unknown names are skipped.
template<typename Lookup>
void ReadChildren(const TXmlNode &node, TGraphBlock &block, TGraph *record, Lookup lookup)
{
    QVarLengthArray<const TChild *, 48> seen;
    for (const TXmlNode &child : node.children) {
        const TChild *rule = lookup(child.name);
        if (!rule || seen.contains(rule))
            continue;
        seen.append(rule);
        ReadChild(*rule, child, block, record);
    }
}

TGraphBlock ReadColumn(const TXmlNode &node, const TGraphBlock &table)
{
    TGraphBlock column;
    ReadAttributes(node, column, false);
    ReadChildren(node, column, nullptr, ColumnChildByName);
    column.SetFlag(F::RefAutoSave, table.Flag(F::RefAutoSave));
    column.SetFlag(F::RefKeyField, table.Flag(F::RefKeyField));
    return column;
}

std::unique_ptr<TGraph> ReadRecord(const TXmlNode &node, int position)
{
    auto record = std::make_unique<TGraph>(quint16(position));
    TGraphBlock &block = record->Block();
    // Defaults of values the file leaves out.
    block.SetNum(F::ColCount, 1);
    block.SetStr(F::EmptyFillChar, QStringLiteral("*"));
    block.SetFlag(F::Enabled, true);
    ReadAttributes(node, block, true);
    ReadChildren(node, block, record.get(), ElemChildByName);

    const int columns = int(block.Num(F::ColCount));
    if (record->CellType() == 7 && columns > 0) {
        QList<TGraphBlock> list(columns);
        for (int k = 1; k <= columns; ++k) {
            if (const TXmlNode *col = node.Child(QStringLiteral("col%1").arg(k)))
                list[k - 1] = ReadColumn(*col, block);
        }
        record->SetColumns(list);
    }
    return record;
}

const char *const kParams[] = {"height", "width", "toffset", "boffset", "loffset", "roffset"};

void ReadHeader(const TXmlNode &header, TDocTemplate &doc)
{
    TGraphList &graphs = doc.Graphs();
    graphs.SetPageCount(quint16(Integer(ChildText(header.Child(u"pages")), 0)));
    for (int i = 0; i < TGraphList::PageParamCount; ++i) {
        const double mm = RealChild(ChildText(header.Child(QString::fromLatin1(kParams[i]))));
        // The header holds 0..655.35 mm; anything else is no page of ours.
        if (!graphs.SetPageParam(i, mm))
            throw TBroken();
    }
    graphs.SetLandscape(int(Integer(ChildText(header.Child(u"orient")), 0)));
    graphs.SetEvalFunc(StoredText(ChildText(header.Child(u"evalfunc"))));
    const qint64 language = Integer(ChildText(header.Child(u"language")), 0);
    graphs.SetLanguageIndex(language >= 0 && language <= 2 ? int(language) : 0);
}

bool ReadDocument(const TXmlNode &root, TDocTemplate &doc)
{
    doc.SetGuid(root.attributes.value(QLatin1String("guid")).toString());
    doc.TemplateName = root.attributes.value(QLatin1String("name")).toString();
    doc.BlankName = root.attributes.value(QLatin1String("blank")).toString();
    doc.SetCountries(Countries(root.attributes.value(QLatin1String("country"))));

    const TXmlNode *header = root.Child(u"header");
    if (!header)
        return false;
    ReadHeader(*header, doc);
    TGraphList &graphs = doc.Graphs();
    if (graphs.PageCount() == 0 || graphs.PageParamHundredths(0) == 0 || graphs.PageParamHundredths(1) == 0)
        return false;

    // A page number beyond the count grows the template, but only the pages
    // counted in the header are read.
    const int pages = graphs.PageCount();
    for (int i = 1; i <= pages; ++i) {
        const TXmlNode *page = root.Child(QStringLiteral("page%1").arg(i));
        if (!page)
            return false;
        const QStringView colour = page->attributes.value(QLatin1String("pcolor"));
        if (ValueForms::IsBlank(colour)) {
            doc.PageColor = TDocTemplate::DefaultPageColor;
        } else {
            bool ok = false;
            doc.PageColor = ValueForms::ParseHexColour(colour, &ok);
            if (!ok)
                return false;
        }
        const int pageNo = quint16(Integer(page->attributes.value(QLatin1String("pageno")), i));
        graphs.SelectPage(pageNo);
        if (pageNo != i)
            continue;
        int position = 0;
        for (const TXmlNode &child : page->children)
            graphs.Add(ReadRecord(child, ++position));
    }
    graphs.SetIndexed(true);
    return true;
}

} // namespace

bool Read(const QByteArray &bytes, TDocTemplate &doc)
{
    TXmlNode root;
    QString error;
    if (!XmlTree::Parse(bytes, &root, &error))
        throw ETemplateFileError(error);
    try {
        return ReadDocument(root, doc);
    } catch (const TBroken &) {
        return false;
    }
}

} // namespace TemplateReader
