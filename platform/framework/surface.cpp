/*
 * Draws into the surface that belongs to the window returned by SurfaceWindow(), using the colours
 * and font held here. The line, box, pixel and picture methods go through SurfaceOf and raise when
 * there is no window, while Cls, DrawText, hDC and the scale sizes do nothing or give 0. Float
 * coordinates are rounded to whole pixels on the way to the drawing functions. Colours are stored
 * untranslated, so a system colour stays an index.
 */
#include "framework/surface.h"

#include "automation/error.h"
#include "automation/variant.h"
#include "gdi/blit.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/font_spec.h"
#include "gdi/sys_color.h"
#include "gdi/text.h"
#include "gdi/window_surface.h"
#include "win32/window.h"

#include <algorithm>

namespace plat {

namespace {

// The defaults of the classic desktop: button face behind button text.
constexpr OLE_COLOR kDefaultBack = 0x8000000F;
// The top bit marks a system colour, the low part is its index: 0x12 is index 18.
constexpr OLE_COLOR kDefaultFore = 0x80000012;

// Rounds halves to even (2.5 gives 2, 3.5 gives 4). An absent value stays absent, so PaintPicture
// can tell it from 0.
std::optional<int32_t> Pixels(std::optional<float> v) {
    if (!v) return std::nullopt;
    return CLng(double(*v));
}

// The surface of a window; raises when the window has none (it is not loaded).
Surface& SurfaceOf(HWND hwnd) {
    std::shared_ptr<Surface> s = hwnd ? GetWindowSurface(hwnd) : nullptr;
    if (!s) Raise(err::InvalidCall, "The control has no window to draw on");
    return *s;
}

} // namespace

DrawingSurface::DrawingSurface()
    : backColor_(kDefaultBack), foreColor_(kDefaultFore), font_(MakeRef<StdFont>()) {}

DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::SetBackColor(OLE_COLOR color) {
    // Checked before the assignment, so a refused colour leaves both the property and the drawing
    // as they were.
    TranslateColor(color); // refuses a colour that names none (380)
    backColor_ = color;
    Cls();
}

void DrawingSurface::SetForeColor(OLE_COLOR color) {
    // Called only for its check; the result is dropped. Nothing is repainted: what is already
    // drawn keeps its colour.
    TranslateColor(color);
    foreColor_ = color;
}

void DrawingSurface::SetFont(Ref<StdFont> font) {
    // font_ must never be null, because hDC and the text measurements dereference it without a
    // test.
    if (!font) Raise(err::InvalidPropertyValue);
    font_ = std::move(font);
}

float DrawingSurface::ScaleWidth() const {
    RECT r;
    HWND hwnd = SurfaceWindow();
    // A client rectangle starts at 0, so its right edge is the width.
    return hwnd && GetClientRect(hwnd, &r) ? float(r.right) : 0.0f;
}

float DrawingSurface::ScaleHeight() const {
    RECT r;
    HWND hwnd = SurfaceWindow();
    return hwnd && GetClientRect(hwnd, &r) ? float(r.bottom) : 0.0f;
}

HDC DrawingSurface::hDC() const {
    HWND hwnd = SurfaceWindow();
    HDC dc = hwnd ? GetDC(hwnd) : 0;
    if (!dc) return 0;
    // The window's own context, with this surface's font and colour selected each time
    // (code may have changed the font object meanwhile).
    SetDCFont(dc, FontSpecOf(*font_));
    SetTextColor(dc, foreColor_);
    return dc;
}

void DrawingSurface::Cls() {
    HWND hwnd = SurfaceWindow();
    if (!hwnd) return;
    Surface& s = SurfaceOf(hwnd);
    s.SetBackColor(TranslateColor(backColor_));
    s.Clear();
    // Comes last, so that what a derived class paints lies over the fill.
    PaintBackground();
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, std::optional<OLE_COLOR> color) {
    DrawLine(SurfaceOf(SurfaceWindow()), CLng(double(x1)), CLng(double(y1)), CLng(double(x2)),
             CLng(double(y2)), color.value_or(foreColor_));
}

void DrawingSurface::Box(float x1, float y1, float x2, float y2, std::optional<OLE_COLOR> color) {
    DrawBox(SurfaceOf(SurfaceWindow()), CLng(double(x1)), CLng(double(y1)), CLng(double(x2)),
            CLng(double(y2)), color.value_or(foreColor_));
}

void DrawingSurface::BoxFilled(float x1, float y1, float x2, float y2,
                               std::optional<OLE_COLOR> color) {
    FillBox(SurfaceOf(SurfaceWindow()), CLng(double(x1)), CLng(double(y1)), CLng(double(x2)),
            CLng(double(y2)), color.value_or(foreColor_));
}

void DrawingSurface::PSet(float x, float y, std::optional<OLE_COLOR> color) {
    DrawPixel(SurfaceOf(SurfaceWindow()), CLng(double(x)), CLng(double(y)),
              color.value_or(foreColor_));
}

OLE_COLOR DrawingSurface::Point(float x, float y) const {
    // The result is wider than a colour so that a negative value can stand for no pixel; it is
    // returned as 0xFFFFFFFF, the value of GDI's CLR_INVALID.
    int64_t c = ReadPixel(SurfaceOf(SurfaceWindow()), CLng(double(x)), CLng(double(y)));
    return c < 0 ? OLE_COLOR(0xFFFFFFFF) : OLE_COLOR(c);
}

void DrawingSurface::PaintPicture(const StdPicture& picture, float x, float y,
                                  std::optional<float> width, std::optional<float> height,
                                  std::optional<float> srcX, std::optional<float> srcY,
                                  std::optional<float> srcWidth, std::optional<float> srcHeight,
                                  DWORD rop) {
    // The qualifier is needed: the plain name would find this method instead of the free function.
    plat::PaintPicture(SurfaceOf(SurfaceWindow()), ViewOf(picture), CLng(double(x)),
                       CLng(double(y)), Pixels(width), Pixels(height), Pixels(srcX), Pixels(srcY),
                       Pixels(srcWidth), Pixels(srcHeight), rop);
}

float DrawingSurface::ScaleX(float value, ScaleMode from, ScaleMode to) {
    // Computed in double and narrowed only at the end.
    return float(ScaleDistance(value, from, to));
}

float DrawingSurface::ScaleY(float value, ScaleMode from, ScaleMode to) {
    return float(ScaleDistance(value, from, to));
}

float DrawingSurface::TextHeight(std::string_view text) const {
    // Measured from the font and the text alone, so it works without a window.
    return float(plat::TextHeight(FontSpecOf(*font_), text));
}

float DrawingSurface::TextWidth(std::string_view text) const {
    return float(plat::TextWidth(FontSpecOf(*font_), text));
}

void DrawingSurface::CopyParentBackground() {
    HWND hwnd = SurfaceWindow();
    HWND parent = hwnd ? GetParent(hwnd) : 0;
    RECT place, client;
    // Without a parent, or when a rectangle cannot be read, the plain back colour is used instead.
    if (!parent || !GetWindowPlacementRect(hwnd, &place) || !GetClientRect(hwnd, &client)) {
        Cls();
        return;
    }
    // The window's place in its parent is the source offset: for a control at (20, 30), its pixel
    // (0, 0) comes from the parent's (20, 30). This is a one-time copy that does not follow later
    // drawing in the parent.
    BitBlt(GetDC(hwnd), 0, 0, client.right, client.bottom, GetDC(parent), place.left, place.top,
           SRCCOPY);
}

void DrawingSurface::DrawText(std::string_view text, UINT flags) {
    HWND hwnd = SurfaceWindow();
    if (!hwnd) return;
    RECT r;
    GetClientRect(hwnd, &r);
    // A string_view need not end in a zero, but DrawTextA with length -1 reads up to one. Text
    // with a zero inside is therefore cut there.
    std::string copy(text);
    DrawTextA(hDC(), copy.c_str(), -1, &r, flags);
}

Ref<StdPicture> DrawingSurface::Snapshot() const {
    const Surface& s = SurfaceOf(SurfaceWindow());
    // Made with the surface's own width and height, so the destination has room for the pixels
    // copied below.
    auto picture = MakeRef<StdPicture>(PictureType::Bitmap, s.Width(), s.Height());
    std::copy(s.Pixels().begin(), s.Pixels().end(), picture->Pixels().begin());
    return picture;
}

void DrawingSurface::ResetSurfaceProperties() {
    // The fields are set directly, not through SetBackColor, so nothing is redrawn. The font is
    // replaced rather than altered, since others may share the old object.
    backColor_ = kDefaultBack;
    foreColor_ = kDefaultFore;
    font_ = MakeRef<StdFont>();
}

void DrawingSurface::ApplySurfaceProperties() {
    // Only the back colour needs applying; hDC selects font and text colour at each call.
    Cls();
}

} // namespace plat
