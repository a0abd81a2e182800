#pragma once
// Text for the pictures that carry lettering (the About dialog's logo and title), drawn with
// FreeType from a font file and blended over what the canvas shows.

#include "canvas.h"

#include <memory>
#include <string>
#include <string_view>

namespace artwork {

class Typeface {
  public:
    // Opens a font file at a size in pixels; throws std::runtime_error when it cannot.
    Typeface(const std::string& path, int pixelSize);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Advance width of a line of ASCII text, in pixels.
    int Width(std::string_view text) const;
    // Height from the top of the tallest capital to the baseline.
    int CapHeight() const;
    // Draws the text with its baseline at y, starting at x.
    void Draw(Canvas& canvas, int x, int baseline, std::string_view text, Colour colour) const;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

} // namespace artwork
