#pragma once
// host.NewChild(form, name, left, top, width, height): a windowed control of the host, as a
// form's picture box is to code that hosts it: its window (hWnd) inside the form, placed in
// form pixels when created; afterwards Left, Top, Width, Height and Move(Left, [Top],
// [Width], [Height]) are in twips, the form's scale, relative to the window's current
// parent. It shows a plain area in its BackColor with a one-pixel frame.

#include "automation/dispatch.h"
#include "win32/types.h"

#include <optional>
#include <string>

struct lua_State;

namespace host {

class HostChild : public plat::Dispatchable<HostChild> {
  public:
    // Creates the window inside `parent` at the place given in pixels.
    HostChild(std::string name, plat::HWND parent, int32_t left, int32_t top, int32_t width,
              int32_t height);
    ~HostChild() override;

    plat::HWND hWnd() const { return hwnd_; }
    const std::string& Name() const { return name_; }
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float twips) { Move(twips, {}, {}, {}); }
    void SetTop(float twips) { Move(Left(), twips, {}, {}); }
    void SetWidth(float twips) { Move(Left(), {}, twips, {}); }
    void SetHeight(float twips) { Move(Left(), {}, {}, twips); }
    // Twips; what is not given stays. A negative size raises 380.
    void Move(float left, std::optional<float> top, std::optional<float> width,
              std::optional<float> height);
    bool Visible() const;
    void SetVisible(bool visible);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t color);

    static const plat::DispatchTable<HostChild>& Table();

  private:
    // Move as called by name: missing optional arguments keep what they stand for.
    void MoveArgs(float left, const plat::Variant& top, const plat::Variant& width,
                  const plat::Variant& height);
    plat::RECT Place() const; // in the parent's client pixels
    void Paint();

    std::string name_;
    plat::HWND hwnd_ = 0;
    uint32_t backColor_ = 0xFFFFFF;
};

void OpenChild(lua_State* L);

} // namespace host
