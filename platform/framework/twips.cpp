/*
 * Converts distances between scale modes by way of twips, and gives the screen's size in twips.
 */
#include "framework/twips.h"

#include "automation/error.h"
#include "win32/window.h"

namespace plat {

namespace {

// Twips in one unit of each mode.
double TwipsPerUnit(ScaleMode mode) {
    switch (mode) {
    case ScaleMode::Twips:
        return 1.0;
    case ScaleMode::Points:
        return 20.0;
    case ScaleMode::Pixels:
        return kTwipsPerPixel;
    case ScaleMode::Himetric:
        // An inch is 2540 himetric units or 1440 twips, so one unit is about 0.567 twips.
        return 1440.0 / 2540.0;
    case ScaleMode::User:
        // A user scale has no fixed unit, so it raises like an unknown value.
        break;
    }
    Raise(err::InvalidCall);
}

} // namespace

double ScreenWidthTwips() {
    return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN));
}
double ScreenHeightTwips() {
    return PixelsToTwips(GetSystemMetrics(SM_CYSCREEN));
}

double ScaleDistance(double value, ScaleMode from, ScaleMode to) {
    // 3 points in pixels: 3 * 20 / 15 = 4.
    return value * TwipsPerUnit(from) / TwipsPerUnit(to);
}

} // namespace plat
