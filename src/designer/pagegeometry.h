#pragma once

#include "document/pageformat.h"

// A page in the screen pixels its editor shows and the file header is
// measured from: the paper as shown (height and width exchanged in
// landscape), the four margins and the orientation. Millimetres enter and
// leave the page only through this type.
struct TPageGeometry
{
    int PaperHeight = 0;
    int PaperWidth = 0;
    int LeftMargin = 0;
    int TopMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    bool Portrait = true;

    friend bool operator==(const TPageGeometry &, const TPageGeometry &) = default;

    // Each value through MMToPixels; the format gives the paper as shown.
    static TPageGeometry FromMM(const TPageFormat &format);
    // Each value through PixelsToMM, as the file header stores it.
    TPageFormat ToMM() const;
    // Each value in whole millimetres, as the panel and the page set-up show it.
    TPageFormat ToWholeMM() const;

    // The paper standing upright: height and width exchanged in landscape.
    // Applied to an upright paper it gives the paper as shown again.
    TPageGeometry Upright() const;

    // Whole millimetres of a pixel length, a half to the even neighbour.
    static int WholeMM(int pixels);
};
