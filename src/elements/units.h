#pragma once

// Millimetre <-> screen pixel conversions for all page and element geometry.
// Positions and sizes live in whole pixels; millimetres are derived on every
// read, so a value written in millimetres reads back on the pixel grid.
namespace Units {

constexpr double MillimetresPerInch = 25.4;

// Logical pixels per inch of the primary screen at the time of the call
// (96 when there is no screen), unless a test override is active.
double ScreenPpi();

// pixels = round(ppi * mm / 25.4) in extended precision, halves to the even
// neighbour.
int MMToPixels(double mm);
int MMToPixels(double mm, double ppi);

// mm = pixels * 25.4 / ppi.
double PixelsToMM(int pixels);
double PixelsToMM(int pixels, double ppi);

// For status texts and hints only: pixels * display width in mm / display
// width in pixels (the physical size the display reports).
double DisplayPixelsToMM(int pixels);
double DisplayPixelsToMM(int pixels, double displayWidthMM, int displayWidthPixels);

// Replaces the screen's ppi while it lives, so geometry can be checked at a
// resolution the test machine does not have. Nests; restores the previous one.
class ScopedPpi
{
public:
    explicit ScopedPpi(double ppi);
    ~ScopedPpi();
    ScopedPpi(const ScopedPpi &) = delete;
    ScopedPpi &operator=(const ScopedPpi &) = delete;

private:
    double m_previous;
};

} // namespace Units
