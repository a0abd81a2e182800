/*
 * Describes the members and the event of the wheel control and the tool-tip facade for late
 * binding. Each function builds its table on the first call and returns the same object
 * afterwards. Wheel::Table and QI::Table bind their methods to these entries by name, so a name
 * changed here must change there too.
 */
#include "winhelpers/interfaces.h"

#include "runtime/typelib.h"

namespace tavrin {

using plat::Guid;
using plat::InterfaceInfo;
using plat::Param;
namespace iface = plat::iface;
namespace vt = plat::vt;

const InterfaceInfo& WheelInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_Wheel", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0501}"),
                        iface::Dual | iface::Hidden, "Mouse-wheel messages of a window");
        // The ids are given explicitly and do not follow from the order of the entries, so moving
        // an entry leaves its DISPID alone.
        i.Method("DisableWheel", MethodId(3), {}, {}, "Gives the hooked window its procedure back")
            .Method("EnableWheel", MethodId(4), {}, {}, "Hooks the window hWndCapture names")
            .Property("hWndCapture", PropId(0), vt::Long(), "The window to hook; 0 for none");
        return i;
    }();
    return info;
}

const InterfaceInfo& WheelEvents() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("__Wheel", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0502}"),
                        iface::DispatchOnly | iface::Hidden);
        // Order and types must match what Wheel::WndProc raises: two Integers, then two Singles.
        i.Event("WheelScroll", 1,
                {Param("Rotation", vt::Integer()).ByRef(), Param("Keys", vt::Integer()).ByRef(),
                 Param("X", vt::Single()).ByRef(), Param("Y", vt::Single()).ByRef()});
        return i;
    }();
    return info;
}

const InterfaceInfo& QIInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_QI", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0601}"),
                        iface::Dual | iface::Hidden, "Tool tips of a control's windows");
        // The ByRef marks mirror the signature of QI::Create: the two variants come by value, the
        // text and both numbers by reference.
        i.Method("Create", MethodId(0), {},
                 {Param("ParentForm", vt::Variant()), Param("Control", vt::Variant()),
                  Param("TipText", vt::String()).ByRef(), Param("DelayTime", vt::Integer()).ByRef(),
                  Param("MaxTipWidth", vt::Integer()).ByRef()},
                 "Registers or updates the tip of Control's window")
            .Method("Remove", MethodId(1), {}, {Param("Control", vt::Variant())},
                    "Removes the tool of Control's window")
            .Method("About", MethodId(2), {}, {}, "Shows the About dialog");
        return i;
    }();
    return info;
}

} // namespace tavrin
