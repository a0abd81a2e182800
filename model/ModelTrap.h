#pragma once
// The property patterns shared by groups and items: trapped gets, storing puts and the
// notifying put (store, find the object's own menu, recompute heights for visibility,
// redraw when the menu's AutoRedraw is on).

#include "automation/variant.h"
#include "model/ControlRef.h"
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
void NotifyingPut(const Owner* self, std::string_view name, const MenuOwner& menu,
                  Recompute recompute, Store&& store) {
    Trap trap(self, name);
    ControlRef control;
    trap(10, store);
    trap(20, [&] { control = menu.Find(); });
    if (!control) return; // its menu is closed: a plain store
    if (recompute == Recompute::Yes) trap(30, [&] { control->CheckHeightScroll(); });
    trap(40, [&] {
        if (control->get_AutoRedraw()) control->Redraw();
    });
}

// The variant an icon putref stores: the object the value holds (Nothing stays Nothing).
// Raises 424 (object required) for a value that holds no object, such as a number or text.
plat::Variant ObjectVariant(const plat::Variant& value);

// After a change of the menu's structure: heights recomputed, then a redraw when the
// control's AutoRedraw is on.
void RecomputeAndRedraw(const ControlRef& control);

} // namespace tavrin
