/*
 * Scales a sheet and its margins down to the sample and centres the sheet in the square box.
 */
#include "designer/pagepreview.h"

#include "core/roundhalfeven.h"

#include <algorithm>

namespace PagePreview {

TGeometry Compute(int height, int width, int left, int top, int right, int bottom, bool portrait)
{
    TGeometry g;
    const int longer = std::max(height, width);
    // A sheet without size shows as a point in the middle.
    const double s = longer > 0 ? double(LongSide) / longer : 0.0;
    // The scale puts the longer side at LongSide: a 297 by 210 portrait sheet gives s = 100/297, a
    // page 71 wide and 100 high, placed at (37, 22).
    const auto scaled = [s](int mm) { return RoundHalfEvenToInt(s * mm); };
    const int pageHeight = portrait ? scaled(height) : scaled(width);
    const int pageWidth = portrait ? scaled(width) : scaled(height);
    g.Page = QRect((BoxSize - pageWidth) / 2, (BoxSize - pageHeight) / 2, pageWidth, pageHeight);
    const int l = scaled(left);
    const int t = scaled(top);
    // Margins that add up to more than the sheet give a zero-size border, not a negative one.
    g.Border = QRect(g.Page.left() + l, g.Page.top() + t, std::max(0, pageWidth - l - scaled(right)),
        std::max(0, pageHeight - t - scaled(bottom)));
    return g;
}

} // namespace PagePreview
