/*
 * Draws a caption over either its own back colour or the parent's background. The setters store
 * their value first and then call Refresh, which measures, resizes and repaints from the current
 * state.
 */
#include "framework/label.h"

#include "automation/error.h"

namespace plat {

namespace {
constexpr uint32_t kCaptionFlags = 0x0; // DT_LEFT | DT_TOP: the caption from the top left
} // namespace

Label::Label(ControlContainer& owner, std::string name, int16_t index, EventHandlers* shared)
    : ChildWindowControl(owner, std::move(name), index, shared) {}

Label::~Label() {
    DestroyWindowNow();
}

void Label::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Refresh();
}

void Label::SetFont(Ref<StdFont> font) {
    DrawingSurface::SetFont(std::move(font));
    Refresh();
}

void Label::SetForeColor(OLE_COLOR color) {
    DrawingSurface::SetForeColor(color);
    Refresh();
}

void Label::SetBackColor(OLE_COLOR color) {
    DrawingSurface::SetBackColor(color);
    Refresh();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Refresh();
}

void Label::SetBackStyle(int16_t style) {
    if (style != 0 && style != 1) Raise(err::InvalidPropertyValue);
    backStyle_ = style;
    Refresh();
}

void Label::Refresh() {
    // Runs before the window check, so an auto-sizing label has its right size even without a
    // window.
    if (autoSize_) Move(Left(), Top(), TextWidth(caption_), TextHeight(caption_));
    if (!hwnd_) return;
    if (backStyle_ == 0)
        CopyParentBackground();
    else
        Cls();
    DrawText(caption_, kCaptionFlags);
}

void Label::WindowCreated() {
    // Must come before Refresh, which draws on the new window with these properties.
    ApplySurfaceProperties();
    Refresh();
}

void Label::ResetProperties() {
    ChildWindowControl::ResetProperties();
    ResetSurfaceProperties();
    caption_.clear();
    autoSize_ = false;
    backStyle_ = 1;
}

void Label::CopyDesignFrom(const Label& design) {
    CopyPlaceFrom(design);
    SetVisible(false);
    // The base setters are used because the label's own would each call Refresh while caption,
    // auto-size and back style are still the old ones.
    DrawingSurface::SetFont(design.Font());
    DrawingSurface::SetForeColor(design.ForeColor());
    DrawingSurface::SetBackColor(design.BackColor());
    caption_ = design.caption_;
    autoSize_ = design.autoSize_;
    backStyle_ = design.backStyle_;
    SetTag(design.Tag());
}

} // namespace plat
