#include "app/pageparams.h"

#include "designer/templeditor.h"
#include "document/graphlist.h"
#include "elements/units.h"

bool FillPageParams(TGraphList &graphs, const TfrmTemplEditor &editor, QString *refused)
{
    const TPageGeometry &g = editor.PageGeometry();
    const QRect area = editor.PrintableArea();
    const struct
    {
        int index;
        const char *name;
        int pixels;
    } params[] = {
        { TGraphList::PageHeight, "высота", g.PaperHeight },
        { TGraphList::PageWidth, "ширина", g.PaperWidth },
        { TGraphList::TopMargin, "верхнее поле", area.top() },
        { TGraphList::LeftMargin, "левое поле", area.left() },
        { TGraphList::BottomMargin, "нижнее поле", g.PaperHeight - area.top() - area.height() },
        { TGraphList::RightMargin, "правое поле", g.PaperWidth - area.left() - area.width() },
    };
    for (const auto &param : params) {
        const double mm = Units::PixelsToMM(param.pixels);
        if (graphs.SetPageParam(param.index, mm))
            continue;
        if (refused)
            *refused
                = QStringLiteral("Параметр страницы \"%1\" (%2 мм) не помещается в файл шаблона: допустимо "
                                 "от 0 до 655,35 мм.")
                      .arg(QString::fromUtf8(param.name))
                      .arg(mm, 0, 'f', 2);
        return false;
    }
    return true;
}
