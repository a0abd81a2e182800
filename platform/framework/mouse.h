#pragma once
// Routing of window messages to control events. Every framework window (user controls,
// picture boxes, labels, images, forms) belongs to a MouseTarget; its window procedure
// turns mouse and key messages into the target's events:
//   - Button: 1 left, 2 right, 4 middle (the button that changed for presses and releases,
//     the held buttons for moves); Shift: 1 shift, 2 ctrl, 4 alt; X, Y in the window's
//     client pixels as 32-bit floats;
//   - the window that takes a press holds the mouse capture until every button is up, so
//     it keeps getting the moves and the release even outside it;
//   - a release over the window that took the press, with no button left down, is a Click.
// The pointer shown over the window is the target's MousePointer: 0 the default, 99 the
// custom MouseIcon.

#include "automation/object.h"
#include "automation/picture.h"
#include "win32/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

struct CursorPicture;

inline constexpr int16_t vbLeftButton = 1;
inline constexpr int16_t vbRightButton = 2;
inline constexpr int16_t vbMiddleButton = 4;
inline constexpr int16_t vbShiftMask = 1;
inline constexpr int16_t vbCtrlMask = 2;
inline constexpr int16_t vbAltMask = 4;
inline constexpr int16_t vbDefault = 0;
inline constexpr int16_t vbCustom = 99;

class MouseTarget {
  public:
    MouseTarget() = default;
    MouseTarget(const MouseTarget&) = delete;
    MouseTarget& operator=(const MouseTarget&) = delete;
    virtual ~MouseTarget();

    int16_t MousePointer() const { return pointer_; }
    // 0 (default) or 99 (custom, showing MouseIcon); other values raise 380.
    void SetMousePointer(int16_t pointer);
    Ref<StdPicture> MouseIcon() const { return icon_; }
    void SetMouseIcon(Ref<StdPicture> icon);

    virtual void OnMouseDown(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void OnMouseMove(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void OnMouseUp(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void OnClick() {}
    virtual void OnKeyDown(int16_t& keyCode, int16_t& shift) { (void)keyCode, (void)shift; }
    virtual void OnKeyPress(int16_t& keyAscii) { (void)keyAscii; }
    virtual void OnKeyUp(int16_t& keyCode, int16_t& shift) { (void)keyCode, (void)shift; }
    // The window's client size changed.
    virtual void OnResized() {}
    // The user closed the top-level window (WM_CLOSE, its close box).
    virtual void OnClose() {}
    // Whether a press gives the window the keyboard focus (user controls and forms do).
    virtual bool TakesFocus() const { return false; }
    // Keeps the target's object alive while one of its events runs (null for members of
    // another object, which that object keeps alive).
    virtual Ref<Object> KeepAlive() { return nullptr; }
    // The window was destroyed by someone else (with its parent, say): forget its handle.
    virtual void OnWindowDestroyed() {}

  protected:
    // Creates a framework window for this target (hidden unless `visible`), at a place in
    // the parent's client pixels; `parent` 0 makes a top-level window.
    HWND CreateTargetWindow(HWND parent, RECT place, bool visible, const std::string& title = {});
    // Destroys the window and forgets it; harmless for 0.
    void DestroyTargetWindow(HWND& hwnd);
    // The window whose pointer this target decides.
    virtual HWND PointerWindow() const = 0;
    // Passes the pointer on to a newly created window.
    void ApplyPointer();

  private:
    int16_t pointer_ = vbDefault;
    Ref<StdPicture> icon_;
    // The icon as a pointer picture, made once per icon (null without a drawable one).
    std::shared_ptr<const CursorPicture> iconCursor_;
};

// The MouseTarget of a framework window, or null.
MouseTarget* TargetOfWindow(HWND hwnd);

// The icon shown as the pointer now: the MouseIcon of the control whose window decides
// the pointer (the capturing window, else the one under the pointer) when its
// MousePointer is 99; null when the default pointer shows.
Ref<StdPicture> CurrentMouseIcon();

} // namespace plat
