/*
 * Turns a template into XML bytes in the layout the reader expects. The root carries guid, name,
 * blank and country, followed by one header with the page count, six page measures, orientation,
 * formula and language. Then comes one pageN element per page with that page's records. Each
 * record becomes an elem whose children follow the schema's per-kind list and rules, and a table
 * adds colN elements.
 */
#include "document/templatewriter.h"

#include "core/elementkind.h"
#include "document/doctemplate.h"
#include "document/templateschema.h"
#include "document/valueforms.h"
#include "document/xmltextwriter.h"

namespace TemplateWriter {

const char *const CopyrightNotice = "© Korvell. Все права защищены.";

namespace {

    using namespace TemplateSchema;
    using F = TGraphField;

    // Each code is padded to three digits and followed by a semicolon, with a minus sign before a
    // negative one: {7, -12} gives "007;-012;". Negating in 64 bits keeps the smallest int from
    // overflowing. The reader splits on ';' and skips the blank piece after the last semicolon.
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

    // Applies each entry's TWhen rule. Integers are skipped only when they are 0 under NotEmpty,
    // and Booleans only when false under True; otherwise Booleans are written as 1 or 0. Text and
    // fill characters are written whenever they are non-empty, whatever the rule. Columns pass no
    // record, so these record-based forms write nothing for them.
    void WriteChildren(
        TXmlTextWriter &w, std::span<const TChild> children, const TGraphBlock &block, const TGraph *record)
    {
        for (const TChild &child : children) {
            switch (child.form) {
            case TForm::Integer: {
                const qint64 v = block.Num(child.field);
                if (v != 0 || child.when != TWhen::NotEmpty)
                    w.IntegerElement(child.name, v);
                break;
            }
            case TForm::Bool: {
                const bool v = block.Flag(child.field);
                if (v || child.when != TWhen::True)
                    w.IntegerElement(child.name, v ? 1 : 0);
                break;
            }
            case TForm::Text:
            case TForm::FillChar: {
                const QString v = block.Str(child.field);
                if (!v.isEmpty())
                    w.TextElement(child.name, v);
                break;
            }
            case TForm::ValueStep:
                if (record && record->ValueStep() != 0.0)
                    w.TextElement(child.name, ValueForms::FormatReal(record->ValueStep()));
                break;
            case TForm::TextBlock:
            case TForm::Caption: {
                const QString v = !record          ? QString()
                    : child.form == TForm::Caption ? record->Caption()
                                                   : record->Text();
                if (!v.isEmpty())
                    w.TextElement(child.name, v);
                break;
            }
            }
        }
    }

    void WriteGeometryAndFlags(TXmlTextWriter &w, const TGraphBlock &block)
    {
        w.HundredthsAttribute("left", block.Num(F::Left));
        w.HundredthsAttribute("top", block.Num(F::Top));
        w.HundredthsAttribute("width", block.Num(F::Width));
        w.HundredthsAttribute("height", block.Num(F::Height));
        if (block.Flag(F::IsBlank))
            w.Attribute("isblank", u"1");
        if (block.Flag(F::Printable))
            w.Attribute("printable", u"1");
        if (block.Flag(F::SecondPrint))
            w.Attribute("secondprint", u"1");
    }

    // Writes as many colN elements as ColCount says. When the record holds fewer column blocks,
    // the missing ones come from a default-constructed block; for example, ColCount 3 with two
    // blocks writes col3 from that empty block.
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
        w.Attribute("id", qint64(g.ID()));
        w.Attribute("page", qint64(g.PageNo()));
        w.Attribute("type", qint64(kind));
        w.Attribute("name", g.ElemName());
        WriteGeometryAndFlags(w, g.Block());
        // Only a combo carries listcount, and it is written as an attribute, not as a child.
        if (kind == ElementKind::ComboEdit)
            w.Attribute("listcount", g.Num(F::DropDownCount));
        WriteChildren(w, ElemChildren(kind), g.Block(), &g);
        if (kind == ElementKind::Table)
            WriteColumns(w, g);
        w.EndElement();
    }

    void WriteHeader(TXmlTextWriter &w, const TGraphList &graphs)
    {
        // Uses the same names, in the same order, as the reader's table, so index i here is the
        // parameter that SetPageParam(i) gets back.
        static const char *const kParams[]
            = { "height", "width", "toffset", "boffset", "loffset", "roffset" };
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
    // Sizes the buffer ahead of time from about 1 KB per record plus the formula text.
    w.Reserve(4096 + qsizetype(doc.Graphs().Count()) * 1024 + doc.Graphs().EvalFunc().size());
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
    // Each page is written as pageN with pageno N and the single document colour, so on reading,
    // pageno matches the element's number and its records are taken. The count attribute is
    // written, but the reader reads only pageno and pcolor.
    for (int p = 1; p <= graphs.PageCount(); ++p) {
        graphs.SelectPage(p);
        const QList<TGraph *> records = graphs.RecordsOfPage(p);
        w.StartElement("page" + QByteArray::number(p));
        w.Attribute("pageno", qint64(p));
        w.Attribute("count", qint64(records.size()));
        w.Attribute("pcolor", colour);
        for (const TGraph *g : records)
            WriteRecord(w, *g);
        w.EndElement();
    }
    w.EndElement();
    return w.Finish();
}

} // namespace TemplateWriter
