/*
 * Finds an icon by three attempts in turn, each run under IgnoreErrors; the first to finish
 * without an error supplies the result.
 */
#include "model/IconResolution.h"

#include "automation/dispatch.h"
#include "model/ModelTrap.h"
#include "runtime/trap.h"

namespace tavrin {

plat::Variant ResolveIcon(const plat::Variant& oIcon, const ControlRef& Ctl) {
    plat::Variant icon;
    if (IgnoreErrors([&] { icon = ObjectVariant(oIcon); })) return icon;
    if (IgnoreErrors([&] {
            // An empty Ctl raises inside the lambda, so this attempt just fails.
            plat::Variant listImage =
                plat::Dispatch(Ctl->get_ImageList()).Call("ListImages", {oIcon});
            icon = ObjectVariant(plat::Dispatch(plat::CObj(listImage)).Call("ExtractIcon"));
        }))
        return icon;
    if (IgnoreErrors([&] {
            icon = ObjectVariant(plat::Dispatch(Ctl->get_ImageList()).Call("itempicture", {oIcon}));
        }))
        return icon;
    return plat::Variant();
}

} // namespace tavrin
