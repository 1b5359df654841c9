/*
 * Copies the six page parameters of a template's header, in millimetres, into a page format, and
 * marks the format portrait only when the landscape value is exactly 0.
 */
#include "document/pageformat.h"

#include "document/graphlist.h"

TPageFormat PageFormatOf(const TGraphList &graphs)
{
    TPageFormat format;
    format.HeightMM = graphs.PageParam(TGraphList::PageHeight);
    format.WidthMM = graphs.PageParam(TGraphList::PageWidth);
    format.TopMM = graphs.PageParam(TGraphList::TopMargin);
    format.BottomMM = graphs.PageParam(TGraphList::BottomMargin);
    format.LeftMM = graphs.PageParam(TGraphList::LeftMargin);
    format.RightMM = graphs.PageParam(TGraphList::RightMargin);
    format.Portrait = graphs.Landscape() == 0;
    return format;
}
