#include "benchtemplate.h"

#include "document/doctemplate.h"

namespace BenchTemplate {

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
    const int perPage = (grid.elements + grid.pages - 1) / grid.pages;
    for (int i = 0; i < grid.elements; ++i) {
        const int n = i % perPage;
        TGraph record;
        record.SetPageNo(quint16(i / perPage + 1));
        record.SetID(quint16(n + 1));
        record.SetCellType(Kinds[i % KindCount]);
        record.SetElemName(QStringLiteral("E%1").arg(i + 1));
        record.SetMM(TGraphField::Left, grid.left + (n % grid.columns) * grid.stepX);
        record.SetMM(TGraphField::Top, grid.top + (n / grid.columns) * grid.stepY);
        record.SetMM(TGraphField::Width, grid.width);
        record.SetMM(TGraphField::Height, grid.height);
        graphs.Add(record);
    }
    return tpl.SaveToFile(path);
}

} // namespace BenchTemplate
