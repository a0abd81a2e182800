/*
 * Makes a host-owned child window inside a form and exposes it to scripts as an automation object.
 * A script calls NewChild, which checks the form and arguments, constructs a HostChild and returns
 * its proxy; later property and method calls arrive through the dispatch table. The window itself
 * holds position, size and visibility, so the getters ask it afresh, while the object keeps just
 * the name, handle and back colour. Creation takes pixels and later calls take twips, with the
 * conversion done at the edge of each method. Construction, moves and colour changes each end in
 * Paint.
 */
#include "child.h"

#include "guard.h"
#include "proxy.h"

#include "automation/error.h"
#include "framework/form.h"
#include "framework/twips.h"
#include "gdi/draw.h"
#include "gdi/window_surface.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <lua.hpp>

namespace host {

namespace {

constexpr const char* kChildClass = "TavrinHostChild";
constexpr plat::OLE_COLOR kFrameColor = 0x808080;

plat::LRESULT ChildProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) {
    return plat::DefWindowProcA(hwnd, msg, wParam, lParam);
}

void RegisterChildClass() {
    // The static initialiser runs on the first call only, so later children reuse the class. Its
    // result is not examined here, because the constructor tests the window handle it gets.
    static const bool registered = [] {
        plat::WNDCLASSA wc;
        wc.lpfnWndProc = ChildProc;
        wc.lpszClassName = kChildClass;
        return plat::RegisterClassA(wc) != 0;
    }();
    (void)registered;
}

float ToTwips(int32_t pixels) {
    return float(plat::PixelsToTwips(pixels));
}

// Windows are placed on whole pixels, so a fractional result is converted to an integer here and a
// twips value may not read back exactly as it was set.
int32_t ToPixels(float twips) {
    return plat::CLng(plat::TwipsToPixels(twips));
}

} // namespace

HostChild::HostChild(std::string name, plat::HWND parent, int32_t left, int32_t top, int32_t width,
                     int32_t height)
    : name_(std::move(name)) {
    // Checked before any window exists, so a refused size leaves nothing to destroy: the
    // destructor does not run when a constructor throws.
    if (width < 0 || height < 0) plat::Raise(plat::err::InvalidPropertyValue);
    RegisterChildClass();
    hwnd_ = plat::CreateWindowExA(0, kChildClass, name_.c_str(), plat::WS_CHILD | plat::WS_VISIBLE,
                                  left, top, width, height, parent);
    if (!hwnd_) plat::Raise(plat::err::InvalidCall, "the child window cannot be created");
    Paint();
}

HostChild::~HostChild() {
    // Windows destroys child windows together with their parent, so the handle may be gone before
    // this object is released.
    if (plat::IsWindow(hwnd_)) plat::DestroyWindow(hwnd_);
}

// Every position getter and Move go through here, so they all raise ObjectNotSet once the
// placement can no longer be read.
plat::RECT HostChild::Place() const {
    plat::RECT place;
    if (!plat::GetWindowPlacementRect(hwnd_, &place)) plat::Raise(plat::err::ObjectNotSet);
    return place;
}

float HostChild::Left() const {
    return ToTwips(Place().left);
}
float HostChild::Top() const {
    return ToTwips(Place().top);
}
float HostChild::Width() const {
    return ToTwips(Place().Width());
}
float HostChild::Height() const {
    return ToTwips(Place().Height());
}

void HostChild::Move(float left, std::optional<float> top, std::optional<float> width,
                     std::optional<float> height) {
    // Read first, because arguments not given are filled in from it in pixels, with no trip
    // through twips. SetWidth, for example, converts the left edge and the new width, while top
    // and height are reused exactly as read.
    plat::RECT place = Place();
    int32_t x = ToPixels(left);
    int32_t y = top ? ToPixels(*top) : place.top;
    int32_t w = width ? ToPixels(*width) : place.Width();
    int32_t h = height ? ToPixels(*height) : place.Height();
    // Tested after conversion but before MoveWindow, so a refused size leaves the window where it
    // was.
    if (w < 0 || h < 0) plat::Raise(plat::err::InvalidPropertyValue);
    plat::MoveWindow(hwnd_, x, y, w, h);
    Paint();
}

void HostChild::MoveArgs(float left, const plat::Variant& top, const plat::Variant& width,
                         const plat::Variant& height) {
    // Both Missing and Empty count as not given, so a script can pass nil for the top and still
    // give a width.
    auto given = [](const plat::Variant& v) -> std::optional<float> {
        if (v.IsMissing() || v.IsEmpty()) return std::nullopt;
        return plat::CSng(v);
    };
    Move(left, given(top), given(width), given(height));
}

bool HostChild::Visible() const {
    // Reads the window's own style bit, so a child that is shown inside a hidden form still
    // reports true.
    return (plat::GetWindowLongA(hwnd_, plat::GWL_STYLE) & plat::WS_VISIBLE) != 0;
}

void HostChild::SetVisible(bool visible) {
    plat::ShowWindow(hwnd_, visible ? plat::SW_SHOW : plat::SW_HIDE);
}

void HostChild::SetBackColor(uint32_t color) {
    // Stored before painting, so the colour is kept for the next Paint even if there is no surface
    // to draw on now.
    backColor_ = color;
    Paint();
}

void HostChild::Paint() {
    std::shared_ptr<plat::Surface> surface = plat::GetWindowSurface(hwnd_);
    // With an empty surface the far corner below would be at -1.
    if (!surface || surface->Width() == 0 || surface->Height() == 0) return;
    // The far corner is the last pixel: a 100 by 50 surface is filled from 0,0 to 99,49. The frame
    // is drawn second because the fill covers the edges too.
    plat::FillBox(*surface, 0, 0, surface->Width() - 1, surface->Height() - 1, backColor_);
    plat::DrawBox(*surface, 0, 0, surface->Width() - 1, surface->Height() - 1, kFrameColor);
}

const plat::DispatchTable<HostChild>& HostChild::Table() {
    using namespace plat;
    static const InterfaceInfo info =
        InterfaceInfo("HostChild", Guid::Of("5C1E0B1A-7A53-4C42-9F0E-3B1D2C4A6E04"),
                      iface::DispatchOnly)
            .Get("hWnd", 1, vt::Long())
            .Get("Name", 2, vt::String())
            .Property("Left", 3, vt::Single())
            .Property("Top", 4, vt::Single())
            .Property("Width", 5, vt::Single())
            .Property("Height", 6, vt::Single())
            .Method("Move", 7, TypeDesc::Void(),
                    {Param("Left", vt::Single()), Param("Top", vt::Variant()).Optional(),
                     Param("Width", vt::Variant()).Optional(),
                     Param("Height", vt::Variant()).Optional()})
            .Property("Visible", 8, vt::Boolean())
            .Property("BackColor", 9, TypeDesc::Color());
    // Built once, after the description it binds to; names here must match those in it. Move is
    // bound to MoveArgs, since its optional arguments arrive as variants.
    static const DispatchTable<HostChild> table = Bind<HostChild>(info)
                                                      .Get("hWnd", &HostChild::hWnd)
                                                      .Get("Name", &HostChild::Name)
                                                      .Get("Left", &HostChild::Left)
                                                      .Put("Left", &HostChild::SetLeft)
                                                      .Get("Top", &HostChild::Top)
                                                      .Put("Top", &HostChild::SetTop)
                                                      .Get("Width", &HostChild::Width)
                                                      .Put("Width", &HostChild::SetWidth)
                                                      .Get("Height", &HostChild::Height)
                                                      .Put("Height", &HostChild::SetHeight)
                                                      .Method("Move", &HostChild::MoveArgs)
                                                      .Get("Visible", &HostChild::Visible)
                                                      .Put("Visible", &HostChild::SetVisible)
                                                      .Get("BackColor", &HostChild::BackColor)
                                                      .Put("BackColor", &HostChild::SetBackColor);
    return table;
}

namespace {

// host.NewChild(form, name, left, top, width, height): pixels of the form.
int NewChild(lua_State* L) {
    // This reference keeps the form alive while the child is being created.
    plat::Ref<plat::Object> object = CheckObject(L, 1, "NewChild");
    auto* form = dynamic_cast<plat::Form*>(object.get());
    if (!form || !form->hWnd()) throw ScriptError("NewChild: the first argument must be a form");
    std::string name = CheckString(L, 2, "NewChild");
    // Arguments 3 to 6 must be whole numbers: 10.0 is accepted as 10, while 10.5 raises a script
    // error before any window is made.
    auto child = plat::MakeRef<HostChild>(name, form->hWnd(), CheckInt(L, 3, "NewChild"),
                                          CheckInt(L, 4, "NewChild"), CheckInt(L, 5, "NewChild"),
                                          CheckInt(L, 6, "NewChild"));
    PushObject(L, child);
    return 1;
}

} // namespace

void OpenChild(lua_State* L) {
    const luaL_Reg functions[] = {{"NewChild", Guarded<NewChild>}, {nullptr, nullptr}};
    // Expects the table that receives the function on top of the stack and leaves it there.
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
