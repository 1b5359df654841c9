#pragma once

// Millimetres as the display reports them, for the status texts and the
// surface's hints only (element geometry uses the logical resolution).
namespace DisplayMetrics {

// pixels * display width in mm / display width in pixels.
double PixelsToMM(int pixels);
// The same rounded to whole millimetres, halves to the even neighbour.
int PixelsToWholeMM(int pixels);

// Pretends a display of the given physical width while it lives, so texts can
// be checked on any machine. Nests; restores the previous one.
class ScopedDisplaySize
{
public:
    ScopedDisplaySize(double widthMM, int widthPixels);
    ~ScopedDisplaySize();
    ScopedDisplaySize(const ScopedDisplaySize &) = delete;
    ScopedDisplaySize &operator=(const ScopedDisplaySize &) = delete;

private:
    double m_previousMM;
    int m_previousPixels;
};

} // namespace DisplayMetrics
