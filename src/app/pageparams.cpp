#include "app/pageparams.h"

#include "designer/templeditor.h"
#include "document/graphlist.h"
#include "elements/units.h"

void FillPageParams(TGraphList &graphs, const TfrmTemplEditor &editor)
{
    const TPageGeometry &g = editor.PageGeometry();
    const QRect area = editor.PrintableArea();
    graphs.SetPageParam(TGraphList::PageHeight, Units::PixelsToMM(g.PaperHeight));
    graphs.SetPageParam(TGraphList::PageWidth, Units::PixelsToMM(g.PaperWidth));
    graphs.SetPageParam(TGraphList::TopMargin, Units::PixelsToMM(area.top()));
    graphs.SetPageParam(TGraphList::LeftMargin, Units::PixelsToMM(area.left()));
    graphs.SetPageParam(TGraphList::BottomMargin, Units::PixelsToMM(g.PaperHeight - area.top() - area.height()));
    graphs.SetPageParam(TGraphList::RightMargin, Units::PixelsToMM(g.PaperWidth - area.left() - area.width()));
}
