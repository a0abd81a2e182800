#include "runtime/basControl.h"

#include "runtime/trap.h"
#include "win32/property.h"
#include "win32/window.h"

namespace tavrin {

thread_local int32_t LastControlhWnd = 0;

namespace {
constexpr ObjectKind kKind = ObjectKind::Module;
constexpr std::string_view kName = "basControl";
} // namespace

void TagControl(plat::HWND hWnd, plat::Object* Ctl, bool bTag) {
    Trap trap(kKind, kName, "TagControl");
    if (bTag) {
        trap(10, [&] { plat::SetPropA(hWnd, kControlTagProperty, plat::ObjPtr(Ctl)); });
        trap(20, [&] { LastControlhWnd = hWnd; });
    } else {
        trap(30, [&] { plat::RemovePropA(hWnd, kControlTagProperty); });
    }
}

bool ControlFromhWnd(plat::HWND hWnd, plat::Ref<plat::Object>& Ctl) {
    Trap trap(kKind, kName, "ControlFromhWnd");
    bool found = false;
    trap(10, [&] {
        if (hWnd == 0) return;
        if (!plat::IsWindow(hWnd)) return;
        const int32_t ptr = plat::GetPropA(hWnd, kControlTagProperty);
        if (ptr == 0) return;
        plat::Ref<plat::Object> ctl = ObjectFromPtr(ptr);
        if (!ctl) return; // the tagged object no longer exists
        // Assigned only after the checks have passed, so the early returns above leave the
        // caller's reference alone.
        Ctl = std::move(ctl);
        found = true;
    });
    return found;
}

// Ptr is looked up as a cookie, not cast to an address.
plat::Ref<plat::Object> ObjectFromPtr(int32_t Ptr) {
    Trap trap(kKind, kName, "ObjectFromPtr");
    plat::Ref<plat::Object> result;
    trap(10, [&] {
        plat::Object* object = plat::ObjectFromCookie(Ptr);
        // An object whose last reference is being released is no longer to be had.
        if (object && object->RefCount() > 0) result = plat::Ref<plat::Object>(object);
    });
    return result;
}

} // namespace tavrin
