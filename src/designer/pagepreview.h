#pragma once

#include <QRect>

// The sample sheet of the page set-up: the paper scaled so that its longer
// side is 100 preview pixels, centred in the square sample box, and the
// printable area inside it. Sizes and margins in whole millimetres; height and
// width are those of the upright paper, the margins those of the sheet as
// shown (also in landscape).
namespace PagePreview {

constexpr int BoxSize = 145;
constexpr int LongSide = 100;

struct TGeometry
{
    QRect Page;
    QRect Border;
};

TGeometry Compute(int height, int width, int left, int top, int right, int bottom, bool portrait);

} // namespace PagePreview
