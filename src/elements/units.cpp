/*
 * Converts between millimetres and whole screen pixels. The resolution comes from a process-wide
 * override if one is set, otherwise from the primary screen, and otherwise 96 ppi. ScopedPpi sets
 * the override and restores the previous value when it is destroyed, so ScreenPpi and the
 * one-argument conversions use the override only while the guard lives.
 */
#include "elements/units.h"

#include "core/roundhalfeven.h"

#include <QGuiApplication>
#include <QScreen>

namespace Units {

namespace {
    double g_ppiOverride = 0.0; // 0 = ask the screen
} // namespace

double ScreenPpi()
{
    if (g_ppiOverride > 0.0)
        return g_ppiOverride;
    // A plain QCoreApplication, or no application at all, has no screens, so the screen query is
    // skipped and 96 is used.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const double ppi = screen->logicalDotsPerInchX();
            if (ppi > 0.0)
                return ppi;
        }
    }
    return 96.0;
}

int MMToPixels(double mm)
{
    return MMToPixels(mm, ScreenPpi());
}

// At 96 ppi, 10 mm gives 960 / 25.4 = 37.795, which rounds to 38 pixels. A result exactly halfway
// between two integers rounds to the even one.
int MMToPixels(double mm, double ppi)
{
    // The divisor is the extended-precision 25.4, as the platform computes it.
    return RoundHalfEvenToInt(static_cast<long double>(ppi) * static_cast<long double>(mm) / 25.4L);
}

double PixelsToMM(int pixels)
{
    return PixelsToMM(pixels, ScreenPpi());
}

double PixelsToMM(int pixels, double ppi)
{
    if (ppi <= 0.0)
        return 0.0;
    return pixels * MillimetresPerInch / ppi;
}

double DisplayPixelsToMM(int pixels)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const int widthPixels = screen->geometry().width();
            const double widthMM = screen->physicalSize().width();
            // A screen that reports no physical size falls back to the ppi-based conversion.
            if (widthPixels > 0 && widthMM > 0.0)
                return DisplayPixelsToMM(pixels, widthMM, widthPixels);
        }
    }
    return PixelsToMM(pixels);
}

double DisplayPixelsToMM(int pixels, double displayWidthMM, int displayWidthPixels)
{
    if (displayWidthPixels <= 0)
        return 0.0;
    return pixels * displayWidthMM / displayWidthPixels;
}

ScopedPpi::ScopedPpi(double ppi)
    : m_previous(g_ppiOverride)
{
    g_ppiOverride = ppi;
}

ScopedPpi::~ScopedPpi()
{
    g_ppiOverride = m_previous;
}

} // namespace Units
