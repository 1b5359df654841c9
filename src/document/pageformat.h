#pragma once

class TGraphList;

// Paper size and margins of a template, in millimetres, with the
// orientation. The page editors keep their own geometry in screen pixels;
// this is what the file header and the page set-up speak.
struct TPageFormat
{
    double HeightMM = 297;
    double WidthMM = 210;
    double LeftMM = 10;
    double TopMM = 10;
    double RightMM = 10;
    double BottomMM = 10;
    bool Portrait = true;

    friend bool operator==(const TPageFormat &, const TPageFormat &) = default;

    // An upright A4 sheet with 10 mm margins.
    static TPageFormat NewSheet() { return {}; }
};

// The format the header of a read file gives; a landscape file stays
// landscape when it is written again.
TPageFormat PageFormatOf(const TGraphList &graphs);
