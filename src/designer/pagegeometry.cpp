/*
 * Converts a page between pixel values and millimetre formats, field by field, and turns it
 * between its shown and upright forms. FromMM and ToMM each pass all six lengths through one unit
 * conversion and keep the orientation flag as it is. ToWholeMM rounds each length to whole
 * millimetres through WholeMM.
 */
#include "designer/pagegeometry.h"

#include "core/roundhalfeven.h"
#include "elements/units.h"

#include <utility>

TPageGeometry TPageGeometry::FromMM(const TPageFormat &format)
{
    TPageGeometry g;
    g.PaperHeight = Units::MMToPixels(format.HeightMM);
    g.PaperWidth = Units::MMToPixels(format.WidthMM);
    g.LeftMargin = Units::MMToPixels(format.LeftMM);
    g.TopMargin = Units::MMToPixels(format.TopMM);
    g.RightMargin = Units::MMToPixels(format.RightMM);
    g.BottomMargin = Units::MMToPixels(format.BottomMM);
    g.Portrait = format.Portrait;
    return g;
}

TPageFormat TPageGeometry::ToMM() const
{
    TPageFormat f;
    f.HeightMM = Units::PixelsToMM(PaperHeight);
    f.WidthMM = Units::PixelsToMM(PaperWidth);
    f.LeftMM = Units::PixelsToMM(LeftMargin);
    f.TopMM = Units::PixelsToMM(TopMargin);
    f.RightMM = Units::PixelsToMM(RightMargin);
    f.BottomMM = Units::PixelsToMM(BottomMargin);
    f.Portrait = Portrait;
    return f;
}

TPageFormat TPageGeometry::ToWholeMM() const
{
    TPageFormat f;
    f.HeightMM = WholeMM(PaperHeight);
    f.WidthMM = WholeMM(PaperWidth);
    f.LeftMM = WholeMM(LeftMargin);
    f.TopMM = WholeMM(TopMargin);
    f.RightMM = WholeMM(RightMargin);
    f.BottomMM = WholeMM(BottomMargin);
    f.Portrait = Portrait;
    return f;
}

TPageGeometry TPageGeometry::Upright() const
{
    TPageGeometry g = *this;
    // Only a landscape page is swapped, so calling Upright twice gives the original page back.
    if (!g.Portrait)
        std::swap(g.PaperHeight, g.PaperWidth);
    return g;
}

int TPageGeometry::WholeMM(int pixels)
{
    // The fractional millimetres are rounded half to even: 209.5 gives 210 and 208.5 gives 208.
    return RoundHalfEvenToInt(Units::PixelsToMM(pixels));
}
