#pragma once
// The property patterns shared by groups and items: trapped gets, storing puts and the
// notifying put (store, find the control tagged last, recompute heights for visibility,
// redraw when the control's AutoRedraw is on).

#include "automation/variant.h"
#include "model/ControlRef.h"
#include "runtime/basControl.h"
#include "runtime/trap.h"

#include <string_view>

namespace tavrin {

template <class Owner, class T>
T TrappedGet(const Owner* self, std::string_view name, const T& field) {
    Trap trap(self, name);
    T result{};
    trap(10, [&] { result = field; });
    return result;
}

template <class Owner, class T, class V>
void StoringPut(const Owner* self, std::string_view name, T& field, V&& value) {
    Trap trap(self, name);
    trap(10, [&] { field = std::forward<V>(value); });
}

// Whether a notifying put asks the control to recompute its heights (Visible) or only to
// redraw.
enum class Recompute : bool { No, Yes };

template <class Owner, class Store>
void NotifyingPut(const Owner* self, std::string_view name, ControlRef& OwnerControl,
                  Recompute recompute, Store&& store) {
    Trap trap(self, name);
    bool found = false;
    trap(10, store);
    trap(20, [&] { found = ControlFromhWnd(LastControlhWnd, OwnerControl); });
    if (!found) return; // no control: a plain store
    if (recompute == Recompute::Yes) trap(30, [&] { OwnerControl->CheckHeightScroll(); });
    trap(40, [&] {
        if (OwnerControl->get_AutoRedraw()) OwnerControl->Redraw();
    });
}

// The variant an icon putref stores: the object the value holds (Nothing stays Nothing).
// Raises 424 (object required) for a value that holds no object, such as a number or text.
plat::Variant ObjectVariant(const plat::Variant& value);

// After a change of the menu's structure: heights recomputed, then a redraw when the
// control's AutoRedraw is on.
void RecomputeAndRedraw(const ControlRef& control);

} // namespace tavrin
