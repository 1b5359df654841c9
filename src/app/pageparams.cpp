/*
 * Measures the page margins from the editor's printable area and writes the six page parameters to
 * the graph list in millimetres, stopping at the first one SetPageParam refuses.
 */
#include "app/pageparams.h"

#include "designer/templeditor.h"
#include "document/graphlist.h"

bool FillPageParams(TGraphList &graphs, const TfrmTemplEditor &editor, QString *refused)
{
    // The margins as the frame on the page shows them.
    TPageGeometry measured = editor.PageGeometry();
    const QRect area = editor.PrintableArea();
    measured.TopMargin = area.top();
    measured.LeftMargin = area.left();
    // The bottom and right margins are what remains of the paper beyond the area; paper height
    // 1000 with area top 50 and height 900 gives 50.
    measured.BottomMargin = measured.PaperHeight - area.top() - area.height();
    measured.RightMargin = measured.PaperWidth - area.left() - area.width();
    const TPageFormat page = measured.ToMM();
    const struct
    {
        int index;
        const char *name;
        double mm;
    } params[] = {
        { TGraphList::PageHeight, "высота", page.HeightMM },
        { TGraphList::PageWidth, "ширина", page.WidthMM },
        { TGraphList::TopMargin, "верхнее поле", page.TopMM },
        { TGraphList::LeftMargin, "левое поле", page.LeftMM },
        { TGraphList::BottomMargin, "нижнее поле", page.BottomMM },
        { TGraphList::RightMargin, "правое поле", page.RightMM },
    };
    for (const auto &param : params) {
        if (graphs.SetPageParam(param.index, param.mm))
            continue;
        // refused may be null; the message gives the parameter's name and its value with two
        // decimals. Parameters set before the refusal stay set.
        if (refused)
            *refused
                = QStringLiteral("Параметр страницы \"%1\" (%2 мм) не помещается в файл шаблона: допустимо "
                                 "от 0 до 655,35 мм.")
                      .arg(QString::fromUtf8(param.name))
                      .arg(param.mm, 0, 'f', 2);
        return false;
    }
    return true;
}
