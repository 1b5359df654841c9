/*
 * Writes a template as text lines that can be diffed: a header block, then one block per record.
 * Escaped keeps each value on one line, and Line joins a name to its escaped value. BlockLines
 * writes every field of a block under a prefix. It serves both a record's own block and each of
 * its columns, which get the prefix "colN.".
 */
#include "templatedump.h"

#include "document/doctemplate.h"
#include "document/valueforms.h"

namespace TemplateDump {

namespace {

    // Each character is handled once, so a real line break becomes "\n" while a typed backslash
    // followed by n becomes "\\n", keeping the two apart. Other characters pass through unchanged.
    QString Escaped(const QString &value)
    {
        QString out;
        out.reserve(value.size());
        for (const QChar c : value) {
            switch (c.unicode()) {
            case u'\\':
                out += QLatin1String("\\\\");
                break;
            case u'\n':
                out += QLatin1String("\\n");
                break;
            case u'\r':
                out += QLatin1String("\\r");
                break;
            case u'\t':
                out += QLatin1String("\\t");
                break;
            default:
                out += c;
            }
        }
        return out;
    }

    QString Line(const QString &name, const QString &value)
    {
        return name + QLatin1Char('=') + Escaped(value);
    }

    // All GraphFieldCount fields are written in enum order whether set or not, so every block
    // lists the same names and diffs line up.
    void BlockLines(QStringList &lines, const TGraphBlock &block, const QString &prefix)
    {
        for (int i = 0; i < GraphFieldCount; ++i) {
            const auto field = TGraphField(i);
            lines << Line(prefix + QLatin1String(GraphFields::Name(field)), block.Str(field));
        }
    }

} // namespace

QStringList Lines(const TDocTemplate &doc)
{
    // The name at index i is paired with PageParam(i) in the loop below.
    static const char *const kParams[]
        = { "PageHeight", "PageWidth", "TopMargin", "BottomMargin", "LeftMargin", "RightMargin" };
    const TGraphList &graphs = doc.Graphs();
    QStringList lines { QStringLiteral("[template]") };
    lines << Line(QStringLiteral("Guid"), doc.Guid())
          << Line(QStringLiteral("TemplateName"), doc.TemplateName)
          << Line(QStringLiteral("BlankName"), doc.BlankName)
          << Line(QStringLiteral("LanguageCode"), doc.LanguageCode());
    QStringList countries;
    // Country codes are joined with ';', so codes 7 and 112 give "7;112".
    for (const int code : doc.Countries())
        countries << QString::number(code);
    lines << Line(QStringLiteral("Countries"), countries.join(QLatin1Char(';')))
          << Line(QStringLiteral("PageColor"), ValueForms::FormatHexColour(doc.PageColor))
          << Line(QStringLiteral("PageCount"), QString::number(graphs.PageCount()));
    for (int i = 0; i < TGraphList::PageParamCount; ++i)
        lines << Line(QLatin1String(kParams[i]), ValueForms::FormatReal(graphs.PageParam(i)));
    lines << Line(QStringLiteral("Landscape"), QString::number(graphs.Landscape()))
          << Line(QStringLiteral("LanguageIndex"), QString::number(graphs.LanguageIndex()))
          << Line(QStringLiteral("EvalFunc"), graphs.EvalFunc());

    // Records beyond the page count are listed too: nothing read is hidden.
    int lastPage = graphs.PageCount();
    // The last page listed is the larger of the page count and the highest page number any record
    // carries.
    for (int i = 0; i < graphs.Count(); ++i)
        lastPage = qMax(lastPage, int(graphs.At(i)->PageNo()));
    // Starting at page 0 also lists records that have no page number set.
    for (int p = 0; p <= lastPage; ++p) {
        for (const TGraph *g : graphs.RecordsOfPage(p)) {
            // An empty line separates the blocks, and each one opens with a header such as "[page
            // 1, record 4]".
            lines << QString() << QStringLiteral("[page %1, record %2]").arg(p).arg(g->ID());
            BlockLines(lines, g->Block(), QString());
            lines << Line(QStringLiteral("Caption"), g->Caption()) << Line(QStringLiteral("Text"), g->Text())
                  << Line(QStringLiteral("ValueStep"), ValueForms::FormatReal(g->ValueStep()));
            // Columns are numbered from 1, giving names such as "col1." followed by the field
            // name.
            for (qsizetype k = 0; k < g->Columns().size(); ++k)
                BlockLines(lines, g->Columns().at(k), QStringLiteral("col%1.").arg(k + 1));
        }
    }
    return lines;
}

} // namespace TemplateDump
