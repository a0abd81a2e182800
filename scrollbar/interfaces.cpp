/*
 * Builds the tables that describe the properties, methods and events of the scroll bar and its
 * parts for late binding. Each public function fills a local static on its first call and then
 * returns a reference to that same table, which lives until the program ends. The classes' Table()
 * and EventInterface() functions draw on these tables. The two arrow buttons share a pair of
 * builders, since they differ only in names, GUIDs and the event raised.
 */
#include "scrollbar/interfaces.h"

#include "runtime/typelib.h"

namespace tavrin {

using plat::Guid;
using plat::InterfaceInfo;
using plat::Param;
namespace iface = plat::iface;
namespace vt = plat::vt;

const InterfaceInfo& xpVScrollInterface() {
    static const InterfaceInfo info = [] {
        // Within this library the last two GUID digits tell the kinds apart: 00 is the class
        // itself, registered in RegisterScrollBarClasses, 01 its interface and 02 its events.
        InterfaceInfo i("_xpVScroll", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0101}"),
                        iface::Dual | iface::Hidden, "The side menu's vertical scroll bar");
        // xpVScroll::Table() attaches the accessors to these entries by name, so a name changed
        // here must change there too. The numbers run on across properties and methods, which is
        // why About gets 10 after nine properties.
        i.Property("Min", PropId(1), vt::Long(), "Lower end of the value range")
            .Property("Max", PropId(2), vt::Long(), "Upper end of the value range")
            .Property("Value", PropId(3), vt::Long(), "Current position")
            .Property("Gradient", PropId(4), vt::Boolean(), "Track painted as a gradient")
            .Property("ColorStyle", PropId(5), vt::Long(), "Colour style of the parts")
            .Property("ActiveScrolling", PropId(6), vt::Boolean(),
                      "Value follows the thumb while it is dragged")
            .Property("SmallChange", PropId(7), vt::Long())
            .Property("LargeChange", PropId(8), vt::Long())
            .Property("Enabled", PropId(9), vt::Boolean(), "Takes input and paints its track")
            .Method("About", MethodId(10), {}, {}, "Shows the About dialog");
        return i;
    }();
    return info;
}

const InterfaceInfo& xpVScrollEvents() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("__xpVScroll", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0102}"),
                        iface::DispatchOnly | iface::Hidden);
        // Event ids are plain numbers, without the PropId or MethodId wrapping. The names are the
        // strings given to RaiseEvent.
        i.Event("Change", 1).Event("Scroll", 2);
        return i;
    }();
    return info;
}

const InterfaceInfo& VScrollBarInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_VScrollBar", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0201}"),
                        iface::Dual | iface::Hidden, "The scroll bar's thumb");
        i.Property("C", PropId(1), vt::Long(), "Colour style")
            .Property("En", PropId(2), vt::Boolean(), "Enabled flag, stored only");
        return i;
    }();
    return info;
}

const InterfaceInfo& VScrollBarEvents() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("__VScrollBar", Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0202}"),
                        iface::DispatchOnly | iface::Hidden);
        // The order must match the arguments of RaiseEvent in VScrollBar: Button, X, Y. ByRef
        // means a handler receives references and not copies. Each call builds a fresh list, one
        // for MouseDown and one for MouseMove.
        auto mouse = [] {
            return std::vector<plat::ParamInfo>{Param("Button", vt::Integer()).ByRef(),
                                                Param("X", vt::Single()).ByRef(),
                                                Param("Y", vt::Single()).ByRef()};
        };
        // MouseUp carries no parameters; VScrollBar raises it without any.
        i.Event("MouseDown", 1, mouse()).Event("MouseUp", 2).Event("MouseMove", 3, mouse());
        return i;
    }();
    return info;
}

namespace {

// Returns the table by value, and the caller's static keeps it. The numbering starts with the two
// methods, so C and En have ids 3 and 4 here but 1 and 2 on the thumb.
InterfaceInfo ArrowButtonInterface(std::string name, std::string_view guid) {
    InterfaceInfo i(std::move(name), Guid::Of(guid), iface::Dual | iface::Hidden,
                    "An arrow button of the scroll bar");
    i.Method("UC_MDown", MethodId(1), {}, {}, "Presses the button from code")
        .Method("UC_MUp", MethodId(2), {}, {}, "Releases the button from code")
        .Property("C", PropId(3), vt::Long(), "Colour style")
        .Property("En", PropId(4), vt::Boolean(), "Shows the disabled picture when false");
    return i;
}

// The single event has id 1 for both buttons, so only its name tells ValueUp from ValueDown.
InterfaceInfo ArrowButtonEvents(std::string name, std::string_view guid, std::string event) {
    InterfaceInfo i(std::move(name), Guid::Of(guid), iface::DispatchOnly | iface::Hidden);
    i.Event(std::move(event), 1);
    return i;
}

} // namespace

const InterfaceInfo& VBtnUpInterface() {
    static const InterfaceInfo info =
        ArrowButtonInterface("_VBtnUp", "{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0301}");
    return info;
}

const InterfaceInfo& VBtnUpEvents() {
    static const InterfaceInfo info =
        ArrowButtonEvents("__VBtnUp", "{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0302}", "ValueUp");
    return info;
}

const InterfaceInfo& VBtnDownInterface() {
    static const InterfaceInfo info =
        ArrowButtonInterface("_VBtnDown", "{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0401}");
    return info;
}

const InterfaceInfo& VBtnDownEvents() {
    static const InterfaceInfo info =
        ArrowButtonEvents("__VBtnDown", "{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0402}", "ValueDown");
    return info;
}

} // namespace tavrin
