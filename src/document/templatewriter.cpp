#include "document/templatewriter.h"

#include "document/doctemplate.h"
#include "document/templateschema.h"
#include "document/valueforms.h"
#include "document/xmltextwriter.h"

namespace TemplateWriter {

const char *const CopyrightNotice = "© Korvell. Все права защищены.";

namespace {

using namespace TemplateSchema;
using F = TGraphField;

QString Countries(const QList<int> &codes)
{
    QString text;
    for (const int code : codes) {
        if (code < 0)
            text += QLatin1Char('-') + QStringLiteral("%1").arg(-qint64(code), 3, 10, QLatin1Char('0'));
        else
            text += QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
        text += QLatin1Char(';');
    }
    return text;
}

// The text of a child, or a null string when its rule says not to write it.
QString ChildValue(const TChild &child, const TGraphBlock &block, const TGraph *record)
{
    switch (child.form) {
    case TForm::Integer: {
        const qint64 v = block.Num(child.field);
        if (child.when == TWhen::NotEmpty && v == 0)
            return {};
        return QString::number(v);
    }
    case TForm::Bool: {
        const bool v = block.Flag(child.field);
        if (child.when == TWhen::True && !v)
            return {};
        return ValueForms::FormatBool(v);
    }
    case TForm::Text:
    case TForm::FillChar:
        return block.Str(child.field);
    case TForm::ValueStep:
        if (!record || record->ValueStep() == 0.0)
            return {};
        return ValueForms::FormatReal(record->ValueStep());
    case TForm::TextBlock:
        return record ? record->Text() : QString();
    case TForm::Caption:
        return record ? record->Caption() : QString();
    }
    return {};
}

void WriteChildren(TXmlTextWriter &w, std::span<const TChild> children, const TGraphBlock &block,
                   const TGraph *record)
{
    for (const TChild &child : children) {
        const QString value = ChildValue(child, block, record);
        if (!value.isEmpty())
            w.TextElement(child.name, value);
    }
}

void WriteGeometryAndFlags(TXmlTextWriter &w, const TGraphBlock &block)
{
    w.Attribute("left", ValueForms::FormatReal(block.MM(F::Left)));
    w.Attribute("top", ValueForms::FormatReal(block.MM(F::Top)));
    w.Attribute("width", ValueForms::FormatReal(block.MM(F::Width)));
    w.Attribute("height", ValueForms::FormatReal(block.MM(F::Height)));
    if (block.Flag(F::IsBlank))
        w.Attribute("isblank", u"1");
    if (block.Flag(F::Printable))
        w.Attribute("printable", u"1");
    if (block.Flag(F::SecondPrint))
        w.Attribute("secondprint", u"1");
}

void WriteColumns(TXmlTextWriter &w, const TGraph &g)
{
    const int count = int(g.Num(F::ColCount));
    const TGraphBlock empty;
    for (int k = 1; k <= count; ++k) {
        const TGraphBlock &column = k <= g.Columns().size() ? g.Columns().at(k - 1) : empty;
        w.StartElement("col" + QByteArray::number(k));
        WriteGeometryAndFlags(w, column);
        WriteChildren(w, ColumnWritten(), column, nullptr);
        w.EndElement();
    }
}

void WriteRecord(TXmlTextWriter &w, const TGraph &g)
{
    const int kind = g.CellType();
    w.StartElement("elem");
    w.Attribute("id", QString::number(g.ID()));
    w.Attribute("page", QString::number(g.PageNo()));
    w.Attribute("type", QString::number(kind));
    w.Attribute("name", g.ElemName());
    WriteGeometryAndFlags(w, g.Block());
    if (kind == 9)
        w.Attribute("listcount", QString::number(g.Num(F::DropDownCount)));
    WriteChildren(w, ElemChildren(kind), g.Block(), &g);
    if (kind == 7)
        WriteColumns(w, g);
    w.EndElement();
}

void WriteHeader(TXmlTextWriter &w, const TGraphList &graphs)
{
    static const char *const kParams[] = {"height", "width", "toffset", "boffset", "loffset", "roffset"};
    w.StartElement("header");
    w.TextElement("pages", QString::number(graphs.PageCount()));
    for (int i = 0; i < TGraphList::PageParamCount; ++i)
        w.TextElement(kParams[i], ValueForms::FormatReal(graphs.PageParam(i)));
    w.TextElement("orient", QString::number(graphs.Landscape()));
    if (!graphs.EvalFunc().isEmpty())
        w.TextElement("evalfunc", graphs.EvalFunc());
    // Kept so that a template's language survives a save.
    w.TextElement("language", QString::number(graphs.LanguageIndex()));
    w.EndElement();
}

} // namespace

QByteArray Write(TDocTemplate &doc)
{
    TXmlTextWriter w;
    w.StartElement("documemt");
    w.Attribute("guid", doc.Guid());
    w.Attribute("name", doc.TemplateName);
    w.Attribute("blank", doc.BlankName);
    w.Attribute("country", Countries(doc.Countries()));
    w.Attribute("version", u"1.00");
    w.Attribute("copyright", QString::fromUtf8(CopyrightNotice));

    TGraphList &graphs = doc.Graphs();
    WriteHeader(w, graphs);
    const QString colour = ValueForms::FormatHexColour(doc.PageColor);
    for (int p = 1; p <= graphs.PageCount(); ++p) {
        graphs.SelectPage(p);
        const QList<TGraph *> records = graphs.RecordsOfPage(p);
        w.StartElement("page" + QByteArray::number(p));
        w.Attribute("pageno", QString::number(p));
        w.Attribute("count", QString::number(records.size()));
        w.Attribute("pcolor", colour);
        for (const TGraph *g : records)
            WriteRecord(w, *g);
        w.EndElement();
    }
    w.EndElement();
    return w.Finish();
}

} // namespace TemplateWriter
