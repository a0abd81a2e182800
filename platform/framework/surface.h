#pragma once
// The drawing methods of a window's surface, shared by user controls, picture boxes and
// forms. The scale is pixels. The surface keeps what is drawn into it (there is no paint
// event): Cls fills it with the back colour, and so does a change of BackColor.
//
// Colours are OLE colours (system colour indexes are translated); text goes through the
// device context (hDC) with the surface's Font and ForeColor, drawn transparently.

#include "automation/font.h"
#include "automation/picture.h"
#include "framework/twips.h"
#include "win32/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

// The raster operation PaintPicture uses unless told otherwise.
inline constexpr DWORD kPaintSourceCopy = 0x00CC0020;

class DrawingSurface {
  public:
    DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    virtual ~DrawingSurface();

    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR color); // fills the surface
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR color);
    // The surface's font (shared, not copied: changing the object changes the text drawn).
    Ref<StdFont> Font() const { return font_; }
    void SetFont(Ref<StdFont> font); // null is refused with Invalid property value (380)

    // Inner size in pixels.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // The device context of the surface, with the font and text colour selected.
    HDC hDC() const;

    void Cls();
    // A line from (x1, y1) to (x2, y2) without its end point; ForeColor when no colour.
    void Line(float x1, float y1, float x2, float y2, std::optional<OLE_COLOR> color = {});
    // A rectangle outline with both corners drawn.
    void Box(float x1, float y1, float x2, float y2, std::optional<OLE_COLOR> color = {});
    // A filled rectangle, corners included.
    void BoxFilled(float x1, float y1, float x2, float y2, std::optional<OLE_COLOR> color = {});
    void PSet(float x, float y, std::optional<OLE_COLOR> color = {});
    OLE_COLOR Point(float x, float y) const;
    // Paints a picture at (x, y), stretched to width x height when given, from the source
    // rectangle when given (the whole picture otherwise), with a raster operation.
    void PaintPicture(const StdPicture& picture, float x, float y, std::optional<float> width = {},
                      std::optional<float> height = {}, std::optional<float> srcX = {},
                      std::optional<float> srcY = {}, std::optional<float> srcWidth = {},
                      std::optional<float> srcHeight = {}, DWORD rop = kPaintSourceCopy);
    // Conversions between scale modes, unrounded (ScaleX(17, Pixels, Twips) is 255).
    static float ScaleX(float value, ScaleMode from, ScaleMode to);
    static float ScaleY(float value, ScaleMode from, ScaleMode to);

    // Height and width of a text in the surface's font, pixels.
    float TextHeight(std::string_view text) const;
    float TextWidth(std::string_view text) const;

  protected:
    // What is drawn, as a new picture (also while the window is hidden).
    Ref<StdPicture> Snapshot() const;
    virtual HWND SurfaceWindow() const = 0;
    // Puts colours and font back to the defaults (a control being unloaded).
    void ResetSurfaceProperties();
    // Applies the current colours and font to a newly created window's surface.
    void ApplySurfaceProperties();
    // What Cls and a new BackColor leave after filling with the back colour (a form's
    // picture); nothing by default.
    virtual void PaintBackground() {}
    // Fills the surface with what the parent window's surface shows beneath this window.
    void CopyParentBackground();
    // Draws a text into the whole surface with DrawTextA's flags.
    void DrawText(std::string_view text, UINT flags);

  private:
    OLE_COLOR backColor_;
    OLE_COLOR foreColor_;
    Ref<StdFont> font_;
};

} // namespace plat
