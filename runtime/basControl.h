#pragma once
// Finding a control again from its window: the control tags its window with a property
// that carries (a cookie for) its object pointer, which turns the window back into a
// counted reference (the model checks so that its menu is still open). The tag holds no
// reference.

#include "automation/object.h"
#include "win32/types.h"

#include <cstdint>

namespace tavrin {

// The window of the control tagged last on this thread; 0 before the first tag. Only
// TagControl writes it; removing a tag leaves it unchanged.
extern thread_local int32_t LastControlhWnd;

inline constexpr const char* kControlTagProperty = "xpSideMenu:Control";

void TagControl(plat::HWND hWnd, plat::Object* Ctl, bool bTag);

// True when hWnd is a live window tagged with a live control; Ctl then holds a counted
// reference to it (any earlier reference released). False leaves Ctl unchanged.
bool ControlFromhWnd(plat::HWND hWnd, plat::Ref<plat::Object>& Ctl);

// The same, for a control of a given class: false when the tagged object is another kind.
template <class T> bool ControlFromhWnd(plat::HWND hWnd, plat::Ref<T>& Ctl) {
    plat::Ref<plat::Object> found;
    if (!ControlFromhWnd(hWnd, found)) return false;
    plat::Ref<T> typed = plat::RefCast<T>(found);
    if (!typed) return false;
    Ctl = std::move(typed);
    return true;
}

// A new counted reference to the object a pointer value stands for; none for 0 (or for an
// object that no longer exists).
plat::Ref<plat::Object> ObjectFromPtr(int32_t Ptr);

} // namespace tavrin
