/*
 * Converts pixels to millimetres, using either the display's own report or a width pinned by a
 * live ScopedDisplaySize. Each scope saves the previously pinned pair on construction and restores
 * it on destruction, so scopes nest.
 */
#include "designer/displaymetrics.h"

#include "core/roundhalfeven.h"
#include "elements/units.h"

namespace DisplayMetrics {

namespace {
    double g_widthMM = 0.0; // 0 = ask the display
    int g_widthPixels = 0;
} // namespace

double PixelsToMM(int pixels)
{
    // A pixel width of 0 means no size is pinned.
    if (g_widthPixels > 0)
        return Units::DisplayPixelsToMM(pixels, g_widthMM, g_widthPixels);
    return Units::DisplayPixelsToMM(pixels);
}

int PixelsToWholeMM(int pixels)
{
    return RoundHalfEvenToInt(PixelsToMM(pixels));
}

ScopedDisplaySize::ScopedDisplaySize(double widthMM, int widthPixels)
    : m_previousMM(g_widthMM)
    , m_previousPixels(g_widthPixels)
{
    g_widthMM = widthMM;
    g_widthPixels = widthPixels;
}

ScopedDisplaySize::~ScopedDisplaySize()
{
    g_widthMM = m_previousMM;
    g_widthPixels = m_previousPixels;
}

} // namespace DisplayMetrics
