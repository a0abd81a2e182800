#pragma once
// Twips and pixels. The screen has 96 pixels per inch and 1440 twips per inch: 15 twips a
// pixel. Conversions are exact and unrounded both ways (1000 twips are 66.666... pixels).

namespace plat {

inline constexpr double kTwipsPerPixel = 15.0;

// The scale modes that ScaleX and ScaleY convert between.
enum class ScaleMode : int { User = 0, Twips = 1, Points = 2, Pixels = 3, Himetric = 8 };

inline constexpr double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline constexpr double TwipsToPixels(double twips) {
    return twips / kTwipsPerPixel;
}

// The screen's size in twips.
double ScreenWidthTwips();
double ScreenHeightTwips();

// A horizontal or vertical distance converted between two scale modes (the screen's
// resolution is the same both ways, so one function serves ScaleX and ScaleY). Raises
// Invalid procedure call (5) for a mode it does not know (user scales included).
double ScaleDistance(double value, ScaleMode from, ScaleMode to);

} // namespace plat
