/*
 * Writes a template file of many elements through TDocTemplate, along with the text helpers that
 * the UI loader peer also calls so both sides hold the same strings. Write sets fixed names, a
 * page size in millimetres and a short formula. It then adds one record per element, spread over
 * the pages and laid out row by row on the grid.
 */
#include "benchtemplate.h"

#include "document/doctemplate.h"

namespace BenchTemplate {

QString PlainText(int i)
{
    return QStringLiteral("Поле %1").arg(i + 1);
}

// %1 becomes the element number, set in bold between \b and \b0.
QString RichTextRtf(int i)
{
    // "Поле" in the code page of the font table, as the platform writes it.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}}"
                          "\\f0\\fs20 \\'cf\\'ee\\'eb\\'e5 \\b %1\\b0\\par}")
        .arg(i + 1);
}

QString RichTextHtml(int i)
{
    return QStringLiteral("<p style=\"font-family:Arial; font-size:10pt\">Поле <b>%1</b></p>").arg(i + 1);
}

QStringList ListItems()
{
    return { QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Не знаю") };
}

bool Write(const QString &path, const TGrid &grid)
{
    TDocTemplate tpl;
    tpl.TemplateName = QStringLiteral("Большой шаблон");
    tpl.BlankName = QStringLiteral("Бланк");
    TGraphList &graphs = tpl.Graphs();
    graphs.SetPageParam(TGraphList::PageHeight, 297);
    graphs.SetPageParam(TGraphList::PageWidth, 210);
    graphs.SetEvalFunc(QStringLiteral("ПАРАМЕТРЫ\r\n  А = 1\r\nКОНЕЦ"));
    graphs.SetPageCount(grid.pages);
    // Same ceiling split as the peer form. The page number starts at 1, and the ID restarts at 1
    // on each page.
    const int perPage = (grid.elements + grid.pages - 1) / grid.pages;
    for (int i = 0; i < grid.elements; ++i) {
        const int n = i % perPage;
        TGraph record;
        record.SetPageNo(quint16(i / perPage + 1));
        record.SetID(quint16(n + 1));
        record.SetCellType(Kinds[i % KindCount]);
        record.SetElemName(QStringLiteral("E%1").arg(i + 1));
        // Column n % columns and row n / columns. With the default grid, n = 25 gives left 5 + 5 *
        // 10 = 55 mm and top 5 + 1 * 5.7 = 10.7 mm.
        record.SetMM(TGraphField::Left, grid.left + (n % grid.columns) * grid.stepX);
        record.SetMM(TGraphField::Top, grid.top + (n / grid.columns) * grid.stepY);
        record.SetMM(TGraphField::Width, grid.width);
        record.SetMM(TGraphField::Height, grid.height);
        if (grid.texts) {
            // Only kinds 1, 2, 3 and 9 receive a text; every other kind is left empty, even when
            // texts is on.
            switch (record.CellType()) {
            case 1:
                record.SetText(RichTextRtf(i));
                break;
            case 2:
                record.SetText(PlainText(i));
                break;
            case 3:
                record.SetCaption(PlainText(i));
                break;
            case 9:
                // Items are stored with a trailing separator: "Да@@Нет@@Не знаю@@".
                record.SetStr(
                    TGraphField::StrItems, ListItems().join(QStringLiteral("@@")) + QStringLiteral("@@"));
                break;
            default:
                break;
            }
        }
        graphs.Add(record);
    }
    // Success depends only on the file save; the records themselves are not checked.
    return tpl.SaveToFile(path);
}

} // namespace BenchTemplate
