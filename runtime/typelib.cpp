/*
 * Builds constant tables that describe an automation library: interfaces with their members,
 * DISPIDs and parameters, then coclasses that point at those interfaces, then one library object
 * that points at all of them. Each table is a function-local static, filled on the first call to
 * its accessor and kept at the same address until the program exits, so the tables can link to
 * each other by plain pointer. TavrinTypeLib() calls the other accessors while it is being built,
 * so none of them may call back into it. Types used in signatures are named by string, so a rename
 * must reach both the table and its mentions.
 */
#include "runtime/typelib.h"

#include <utility>

namespace tavrin {

using namespace plat;

namespace {

// Shared by the underscored interfaces other than the event interface. Dual offers both vtable and
// IDispatch calls, Hidden keeps the interface out of object browsers so that users meet the
// coclass instead, and NonExtensible promises that no members beyond the listed ones appear at run
// time.
constexpr uint32_t kInterfaceFlags = iface::Dual | iface::Hidden | iface::NonExtensible;

// Adds nothing to Param, which is by value unless marked otherwise; it makes the passing mode
// readable beside ByRef in the tables. Optional and Default are chained where the parameter is
// used.
ParamInfo ByVal(std::string name, TypeDesc type) { return Param(std::move(name), std::move(type)); }
// For arguments the called side may write back to, such as Cancel in the expand and collapse
// events. Changing a parameter between ByVal and ByRef changes the signature that clients were
// built against.
ParamInfo ByRef(std::string name, TypeDesc type) {
    return Param(std::move(name), std::move(type)).ByRef();
}
TypeDesc Color() { return TypeDesc::Color(); }
// Expects the coclass name as listed in TavrinTypeLib(), for example "SideMenuGroup", not the
// underscored interface name. The compiler can't check the string against the tables.
TypeDesc Iface(const char* name) { return TypeDesc::Interface(name); }

// The pointer arguments of the three mouse events.
std::vector<ParamInfo> MouseArgs() {
    // Integer is the 16-bit automation type and Single the 32-bit float, the same types that the
    // mouse handlers of the controls take as int16_t& and float&.
    return {ByRef("Button", vt::Integer()), ByRef("Shift", vt::Integer()),
            ByRef("X", vt::Single()), ByRef("Y", vt::Single())};
}
// Both arguments are by value, so a handler learns which group is meant but can't redirect the
// event to another one.
std::vector<ParamInfo> GroupArgs() {
    return {ByVal("GroupIndex", vt::Long()), ByVal("GroupKey", vt::Variant())};
}
// Appends Cancel to a fresh GroupArgs() list, so index and key keep positions one and two and
// Cancel is third. It is the one by-reference argument here, which lets the handler's answer
// travel back.
std::vector<ParamInfo> GroupCancelArgs() {
    auto args = GroupArgs();
    args.push_back(ByRef("Cancel", vt::Boolean()));
    return args;
}
// Starts with the same pair as GroupArgs() and adds the pair for the item, so an item event
// carries four arguments, all by value.
std::vector<ParamInfo> ItemArgs() {
    return {ByVal("GroupIndex", vt::Long()), ByVal("GroupKey", vt::Variant()),
            ByVal("ItemIndex", vt::Long()), ByVal("ItemKey", vt::Variant())};
}
// Used by KeyDown and KeyUp. KeyPress has its own list with a single argument, because it reports
// a character and no shift state.
std::vector<ParamInfo> KeyArgs() {
    return {ByRef("KeyCode", vt::Integer()), ByRef("Shift", vt::Integer())};
}

// Turns name and value pairs into an EnumInfo. Values are passed as plain int32_t, so nothing ties
// them to a C++ enum unless the caller passes its enumerators. Members keep the order in which
// they are given.
EnumInfo MakeEnum(std::string name, const char* guid,
                  std::vector<std::pair<const char*, int32_t>> members) {
    EnumInfo info{std::move(name), Guid::Of(guid), {}, {}};
    // The member's name goes in twice, as the first and the last field: {"cXPSilver", 1} becomes
    // {"cXPSilver", 1, "cXPSilver"}.
    for (auto& [member, value] : members) info.members.push_back({member, value, member});
    return info;
}

} // namespace

const InterfaceInfo& xpSideMenuInterface() {
    // The lambda is called at once, so the table can be filled by chained calls and still end up
    // const. The language runs it a single time even when several threads arrive together.
    // Pointers may be taken to info, but not to the local i, which ends with the lambda. The
    // accessors below repeat this pattern.
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_xpSideMenu", Guid::Of("F6FB271C-1A11-4854-8326-E9C1F6AF2296"),
                        kInterfaceFlags);
        // Arguments of Method are name, DISPID, return type, parameters and help text; an empty {}
        // in third place means no return value. PropId and MethodId use separate ranges, so equal
        // low numbers would not clash: Init is 0x60030010, while a property 0x10 would be
        // 0x68030010. The chain isn't sorted by DISPID, so look through all of it before choosing
        // a new number. Existing numbers must stay, because compiled clients store them. About
        // uses a fixed negative DISPID outside both ranges, by which hosts find it.
        i.Method("Init", MethodId(0x10))
            .Method("DeInit", MethodId(0x11))
            .Method("About", kDispIdAboutBox, {}, {},
                    "öffnet das Info-Fenster der Tavrin-Komponenten")
            .Get("Groups", PropId(0x0E), Iface("SideMenuGroups"))
            .PropertyRef("Font", PropId(0x0D), TypeDesc::Font(), "bestimmt die Schriftart")
            .Property("ForeColor", PropId(0x0C), Color(), "bestimmt die Schriftfarbe")
            .Property("BackColor", PropId(0x0B), Color(), "bestimmt die Hintergrundfarbe")
            .Property("AutoRedraw", PropId(0x0A), vt::Boolean(),
                      "bestimmt, ob sich das Objekt automatisch neu zeichnet")
            .Property("Enabled", PropId(0x09), vt::Boolean(), "bestimmt, ob ein Objekt aktiv ist")
            .PropertyRef("ImageList", PropId(0x08), TypeDesc::AnyObject(),
                         "bestimmt die ImageList")
            .Property("ColorStyle", PropId(0x07), TypeDesc::Enum("cColorStyle"),
                      "bestimmt das Farbschema des Objekts")
            .Property("HotTracking", PropId(0x06), vt::Boolean())
            .Property("Animated", PropId(0x05), vt::Boolean())
            .Property("AniSpeed1", PropId(0x04), vt::Integer())
            .Property("AniSpeed2", PropId(0x03), vt::Integer())
            .Property("Gradient", PropId(0x02), TypeDesc::Enum("cSideMenuGradient"))
            .Property("GradientColor1", PropId(0x01), Color())
            .Property("GradientColor2", PropId(0x00), Color())
            .Method("SetContainer", MethodId(0x20), {},
                    {ByVal("vGroup", vt::Variant()), ByRef("oChild", TypeDesc::AnyObject())})
            .Method("CheckScrollBar", MethodId(0x24))
            .Method("Redraw", MethodId(0x25), {}, {}, "zeichnet ein Objekt neu")
            .Property("GroupsHeaderFrom", PropId(0x2E), Color())
            .Property("GroupsHeaderTo", PropId(0x2D), Color())
            .Property("GroupsHeaderSpecialFrom", PropId(0x2C), Color())
            .Property("GroupsHeaderSpecialTo", PropId(0x2B), Color())
            .Property("OffsetTop", PropId(0x2A), vt::Long())
            .Property("OffsetLeft", PropId(0x29), vt::Long())
            .Property("OffsetRight", PropId(0x28), vt::Long())
            .Property("OffsetBottom", PropId(0x27), vt::Long())
            .Property("GroupDistance", PropId(0x26), vt::Long());
        return i;
    }();
    return info;
}

const InterfaceInfo& xpSideMenuEvents() {
    static const InterfaceInfo info = [] {
        // This is the outgoing side: the control makes these calls and the client implements them.
        // DispatchOnly replaces the shared flags because event sinks are reached through
        // IDispatch::Invoke, without a vtable.
        InterfaceInfo i("__xpSideMenu", Guid::Of("C266316C-034A-4FB5-B41D-34DB08B52043"),
                        iface::DispatchOnly);
        // The DISPIDs come from the ev constants, running from 1 (Click) to 19 (KeyUp) in the
        // order of this chain. Sinks recognise an event by this number, so a new event needs an
        // unused one and the existing ones must not be renumbered.
        i.Event("Click", ev::Click, {}, "wird ausgelöst, wenn auf das Objekt geklickt wird")
            .Event("MouseDown", ev::MouseDown, MouseArgs(),
                   "wird ausgelöst, wenn die Maustaste gedrückt wird")
            .Event("MouseMove", ev::MouseMove, MouseArgs(),
                   "wird ausgelöst, wenn sich die Maus über dem Objekt bewegt")
            .Event("MouseUp", ev::MouseUp, MouseArgs(),
                   "wird ausgelöst, wenn die Maustaste losgelasen wird")
            .Event("GroupClick", ev::GroupClick, GroupArgs())
            .Event("GroupDown", ev::GroupDown, GroupArgs())
            .Event("GroupUp", ev::GroupUp, GroupArgs())
            .Event("GroupEnter", ev::GroupEnter, GroupArgs())
            .Event("GroupLeave", ev::GroupLeave, GroupArgs())
            .Event("GroupExpand", ev::GroupExpand, GroupCancelArgs())
            .Event("GroupCollapse", ev::GroupCollapse, GroupCancelArgs())
            .Event("ItemClick", ev::ItemClick, ItemArgs())
            .Event("ItemDown", ev::ItemDown, ItemArgs())
            .Event("ItemUp", ev::ItemUp, ItemArgs())
            .Event("ItemEnter", ev::ItemEnter, ItemArgs())
            .Event("ItemLeave", ev::ItemLeave, ItemArgs())
            .Event("KeyDown", ev::KeyDown, KeyArgs())
            .Event("KeyPress", ev::KeyPress, {ByRef("KeyAscii", vt::Integer())})
            .Event("KeyUp", ev::KeyUp, KeyArgs());
        return i;
    }();
    return info;
}

const InterfaceInfo& SideMenuGroupsInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_SideMenuGroups", Guid::Of("5548075D-5480-407C-BC28-2F989E4441E5"),
                        kInterfaceFlags);
        // Only sCaption is required; each later parameter has Optional or Default, as automation
        // wants once the first one may be omitted. Colours and font are Variants here although the
        // matching properties are typed, since a Variant can also express "argument missing".
        // Default values carry the width of their type: int32_t for the enum, int16_t for Integer.
        // Group sits on DISPID 0, so a client can write Groups(1) for Groups.Group(1). Add is
        // 0x60030000, not 0, and so doesn't compete for the default member.
        i.Method("Add", MethodId(0x00), Iface("SideMenuGroup"),
                 {ByRef("sCaption", vt::String()),
                  ByVal("sKey", vt::String()).Optional(),
                  ByVal("oIcon", vt::Variant()).Optional(),
                  ByVal("lAlignment", TypeDesc::Enum("cSideMenuAlignment")).Default(int32_t(0)),
                  ByVal("lForeColor", vt::Variant()).Optional(),
                  ByVal("oFont", vt::Variant()).Optional(),
                  ByVal("lBackColor", vt::Variant()).Optional(),
                  ByVal("lBorderColor", vt::Variant()).Optional(),
                  ByVal("oBackground", TypeDesc::Picture()).Optional(),
                  ByVal("bEnabled", vt::Boolean()).Default(true),
                  ByVal("bVisible", vt::Boolean()).Default(true),
                  ByVal("bExpanded", vt::Boolean()).Default(true),
                  ByVal("bSpecialGroup", vt::Boolean()).Default(false),
                  ByVal("iIconSize", vt::Integer()).Default(int16_t(16)),
                  ByVal("bLinkCursor", vt::Boolean()).Optional(),
                  ByVal("sTag", vt::String()).Optional(),
                  ByVal("sToolTip", vt::String()).Optional()})
            .Method("Remove", MethodId(0x01), {}, {ByRef("Index", vt::Variant())})
            .Method("Count", MethodId(0x02), vt::Long())
            .Get("Group", kDispIdValue, Iface("SideMenuGroup"), {ByRef("Index", vt::Variant())})
            .Method("Clear", MethodId(0x04))
            .Method("Exist", MethodId(0x06), vt::Boolean(), {ByVal("Key", vt::String())});
        return i;
    }();
    return info;
}

const InterfaceInfo& SideMenuGroupInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_SideMenuGroup", Guid::Of("C81B94AF-0DC0-40E8-B871-211C84ED164C"),
                        kInterfaceFlags);
        // PropertyRef is used where the value is an object or a Variant that may hold one, such as
        // fonts, pictures, icons and Container; these can be assigned by reference. Plain values
        // use Property. Items is the default member through DISPID 0, whereas LinkCursor with
        // PropId(0x00) is 0x68030000, so the two stay distinct.
        i.PropertyRef("IconDisabled", PropId(0x1C), vt::Variant())
            .Property("Enabled", PropId(0x1B), vt::Boolean())
            .Property("Visible", PropId(0x1A), vt::Boolean())
            .Property("ForeColorDisabled", PropId(0x19), Color())
            .PropertyRef("Background", PropId(0x18), TypeDesc::Picture())
            .Property("BackColor", PropId(0x17), Color())
            .Property("BorderColor", PropId(0x16), Color())
            .PropertyRef("Icon", PropId(0x15), vt::Variant())
            .PropertyRef("IconHover", PropId(0x14), vt::Variant())
            .Property("Caption", PropId(0x13), vt::String())
            .Property("IconSize", PropId(0x12), vt::Integer())
            .Property("ForeColor", PropId(0x11), Color())
            .Property("ForeColorHover", PropId(0x10), Color())
            .PropertyRef("Font", PropId(0x0F), TypeDesc::Font())
            .PropertyRef("FontHover", PropId(0x0E), TypeDesc::Font())
            .Property("Alignment", PropId(0x0D), TypeDesc::Enum("cSideMenuAlignment"))
            .Property("Index", PropId(0x0C), vt::Long())
            .Property("Tag", PropId(0x0B), vt::String())
            .Property("ToolTip", PropId(0x0A), vt::String())
            .Property("Expanded", PropId(0x09), vt::Boolean())
            .Property("SpecialGroup", PropId(0x08), vt::Boolean())
            .Property("Key", PropId(0x06), vt::String())
            .PropertyRef("Container", PropId(0x05), TypeDesc::AnyObject())
            .Property("LinkCursor", PropId(0x00), vt::Boolean())
            .Get("Items", kDispIdValue, Iface("SideMenuItems"))
            .PropertyRef("HeaderPicture", PropId(0x1D), TypeDesc::Picture());
        return i;
    }();
    return info;
}

const InterfaceInfo& SideMenuItemsInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_SideMenuItems", Guid::Of("06B63809-BC97-43CE-B588-37B3B624CA4D"),
                        kInterfaceFlags);
        // Every parameter may be omitted here, including the text. The order is not that of the
        // Add for groups: the fourth argument is oIconHover here but lAlignment there, and
        // bLinkCursor comes last instead of before sTag. Positional calls therefore can't be
        // carried over from one to the other.
        i.Method("Add", MethodId(0x00), Iface("SideMenuItem"),
                 {ByVal("sText", vt::String()).Optional(),
                  ByVal("sKey", vt::String()).Optional(),
                  ByVal("oIcon", vt::Variant()).Optional(),
                  ByVal("oIconHover", vt::Variant()).Optional(),
                  ByVal("lAlignment", TypeDesc::Enum("cSideMenuAlignment")).Default(int32_t(0)),
                  ByVal("lForeColor", vt::Variant()).Optional(),
                  ByVal("oFont", vt::Variant()).Optional(),
                  ByVal("bEnabled", vt::Boolean()).Default(true),
                  ByVal("bVisible", vt::Boolean()).Default(true),
                  ByVal("iIconSize", vt::Integer()).Default(int16_t(16)),
                  ByVal("sTag", vt::String()).Optional(),
                  ByVal("sToolTip", vt::String()).Optional(),
                  ByVal("bLinkCursor", vt::Boolean()).Optional()})
            .Method("Remove", MethodId(0x01), {}, {ByRef("Index", vt::Variant())})
            .Method("Count", MethodId(0x02), vt::Long())
            .Method("Clear", MethodId(0x03))
            .Method("Exist", MethodId(0x04), vt::Boolean(), {ByVal("Key", vt::String())})
            .Get("Item", kDispIdValue, Iface("SideMenuItem"), {ByRef("Index", vt::Variant())});
        return i;
    }();
    return info;
}

const InterfaceInfo& SideMenuItemInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_SideMenuItem", Guid::Of("79365313-F025-44AF-BCB7-622F5A667068"),
                        kInterfaceFlags);
        // DISPIDs are private to an interface, so a name shared with the group interface may have
        // another number: Tag is PropId(0x05) here and PropId(0x0B) on a group. Nothing here uses
        // DISPID 0, so an item has no default member.
        i.Property("Alignment", PropId(0x13), TypeDesc::Enum("cSideMenuAlignment"))
            .Property("IconSize", PropId(0x12), vt::Integer())
            .PropertyRef("Icon", PropId(0x11), vt::Variant())
            .PropertyRef("IconHover", PropId(0x10), vt::Variant())
            .PropertyRef("IconDisabled", PropId(0x0F), vt::Variant())
            .Property("Enabled", PropId(0x0E), vt::Boolean())
            .Property("Visible", PropId(0x0D), vt::Boolean())
            .Property("ForeColorDisabled", PropId(0x0C), Color())
            .Property("Text", PropId(0x0B), vt::String())
            .Property("Index", PropId(0x0A), vt::Long())
            .Property("ForeColor", PropId(0x09), Color())
            .Property("ForeColorHover", PropId(0x08), Color())
            .PropertyRef("Font", PropId(0x07), TypeDesc::Font())
            .PropertyRef("FontHover", PropId(0x06), TypeDesc::Font())
            .Property("Tag", PropId(0x05), vt::String())
            .Property("ToolTip", PropId(0x04), vt::String())
            .Property("Key", PropId(0x02), vt::String())
            .Property("LinkCursor", PropId(0x01), vt::Boolean());
        return i;
    }();
    return info;
}

const InterfaceInfo& SpEvInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_SpEv", Guid::Of("F0A8DF94-D46A-4B8A-BB26-6F4A36D2FB83"),
                        kInterfaceFlags);
        // The two list methods take the list first and the file name second, and the last two
        // arguments of ListSave may be left out. ActiveXPTheme returns an enum that starts at 1
        // (styleBlue), while cColorStyle starts at 0 (cXPBlue), so its result can't be used as a
        // colour style unchanged.
        i.Method("TextRead", MethodId(0x01), vt::String(), {ByRef("Filename", vt::String())})
            .Method("TextSave", MethodId(0x02), {},
                    {ByRef("Filename", vt::String()), ByRef("Text", vt::String())})
            .Method("PlayMusic", MethodId(0x03), {}, {ByRef("Filename", vt::String())})
            .Method("ListSave", MethodId(0x04), {},
                    {ByRef("List", vt::Variant()), ByRef("Filename", vt::String()),
                     ByRef("TextBeforeListText", vt::String()).Default(""),
                     ByRef("TextAfterListText", vt::String()).Default("")})
            .Method("ListRead", MethodId(0x05), {},
                    {ByRef("List", vt::Variant()), ByRef("Filename", vt::String())})
            .Method("FileExists", MethodId(0x06), vt::Boolean(), {ByRef("sFile", vt::String())})
            .Method("ActiveXPTheme", MethodId(0x07), TypeDesc::Enum("cActiveXPTheme"))
            .Method("MouseButtonPressed", MethodId(0x09), TypeDesc::Enum("cMouseButton"));
        return i;
    }();
    return info;
}

const InterfaceInfo& ErrorInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_Error", Guid::Of("BEEEA1B3-09DC-4949-89BB-392A9350F94E"),
                        kInterfaceFlags);
        // PropId(0x00) is 0x68030000, not DISPID 0, so the only property is not a default member
        // and clients must name it.
        i.Property("SilentError", PropId(0x00), vt::Boolean());
        return i;
    }();
    return info;
}

const CoClassInfo& xpSideMenuClass() {
    // The first interface pointer is the default interface, the second the event interface.
    // Calling both accessors here builds their tables before this record is complete, so the
    // pointers refer to finished objects. Among the coclasses, this one alone is flagged as a
    // control and has events.
    static const CoClassInfo c{"xpSideMenu", Guid::Of("459E5462-0C6D-4AB1-9E38-75F26E222363"),
                               coclass::Creatable | coclass::Control, &xpSideMenuInterface(),
                               &xpSideMenuEvents(), {}};
    return c;
}

const CoClassInfo& SpEvClass() {
    // AppObject lets clients use the members without creating an instance by hand, as they would
    // global functions. The nullptr means that the class has no event interface.
    static const CoClassInfo c{"SpEv", Guid::Of("3BC83654-535A-4975-B5A9-169246371B21"),
                               coclass::AppObject | coclass::Creatable, &SpEvInterface(), nullptr, {}};
    return c;
}

const CoClassInfo& ErrorClass() {
    static const CoClassInfo c{"Error", Guid::Of("FB663AA8-E514-421A-8E81-4529F96CB3F2"),
                               coclass::AppObject | coclass::Creatable, &ErrorInterface(), nullptr, {}};
    return c;
}

const TypeLibInfo& TavrinTypeLib() {
    static const TypeLibInfo lib = [] {
        // Static because the library keeps pointers to the elements; an automatic array would be
        // gone once the lambda returns. The first five enums repeat as literals the numbers
        // declared in typelib.h, so a change must be made in both places. The palette passes the
        // enumerators themselves, so its values follow the header, but a new colour still needs a
        // line here.
        static const EnumInfo enums[] = {
            MakeEnum("cColorStyle", "713112E7-7AF6-48DF-AE48-0EC042F1BDC9",
                     {{"cXPBlue", 0}, {"cXPSilver", 1}, {"cXPOlive", 2}}),
            MakeEnum("cSideMenuAlignment", "D0A60969-CD43-491B-821F-620072E09692",
                     {{"cSideMenuAlignLeft", 0},
                      {"cSideMenuAlignCenter", 1},
                      {"cSideMenuAlignRight", 2}}),
            MakeEnum("cSideMenuGradient", "658ADB5E-3D61-4B35-969B-B636810D2359",
                     {{"cSideMenuGradientOff", 0},
                      {"cSideMenuGradientHor", 1},
                      {"cSideMenuGradientVer", 2}}),
            MakeEnum("cActiveXPTheme", "B55481DE-59CF-4543-85FE-39D3C7BC9ADF",
                     {{"styleBlue", 1}, {"styleSilver", 2}, {"styleOlive", 3}, {"styleClassic", 4}}),
            MakeEnum("cMouseButton", "A994342C-1E2D-418B-969C-F121FD4AB356",
                     {{"mouseNone", 0}, {"mouseLeft", 1}, {"mouseRight", 2}, {"mouseMiddle", 3}}),
            MakeEnum("XP_SideMenu_Constants", "E4E89CDB-6871-4AE2-B901-31C5705AE833",
                     {
                         {"XP_SideMenu_Back_Blue", XP_SideMenu_Back_Blue},
                         {"XP_SideMenu_Back_Silver", XP_SideMenu_Back_Silver},
                         {"XP_SideMenu_Back_Olive", XP_SideMenu_Back_Olive},
                         {"XP_SideMenu_GroupBorderNormal_Blue", XP_SideMenu_GroupBorderNormal_Blue},
                         {"XP_SideMenu_GroupBackNormal_Blue", XP_SideMenu_GroupBackNormal_Blue},
                         {"XP_SideMenu_GroupBorderSpecial_Blue", XP_SideMenu_GroupBorderSpecial_Blue},
                         {"XP_SideMenu_GroupBackSpecial_Blue", XP_SideMenu_GroupBackSpecial_Blue},
                         {"XP_SideMenu_GroupHeaderNormal_Blue_From",
                          XP_SideMenu_GroupHeaderNormal_Blue_From},
                         {"XP_SideMenu_GroupHeaderNormal_Blue_To", XP_SideMenu_GroupHeaderNormal_Blue_To},
                         {"XP_SideMenu_GroupHeaderSpecial_Blue_From",
                          XP_SideMenu_GroupHeaderSpecial_Blue_From},
                         {"XP_SideMenu_GroupHeaderSpecial_Blue_To",
                          XP_SideMenu_GroupHeaderSpecial_Blue_To},
                         {"XP_SideMenu_GroupBorderNormal_Silver", XP_SideMenu_GroupBorderNormal_Silver},
                         {"XP_SideMenu_GroupBackNormal_Silver", XP_SideMenu_GroupBackNormal_Silver},
                         {"XP_SideMenu_GroupBorderSpecial_Silver",
                          XP_SideMenu_GroupBorderSpecial_Silver},
                         {"XP_SideMenu_GroupBackSpecial_Silver", XP_SideMenu_GroupBackSpecial_Silver},
                         {"XP_SideMenu_GroupHeaderNormal_Silver_From",
                          XP_SideMenu_GroupHeaderNormal_Silver_From},
                         {"XP_SideMenu_GroupHeaderNormal_Silver_To",
                          XP_SideMenu_GroupHeaderNormal_Silver_To},
                         {"XP_SideMenu_GroupHeaderSpecial_Silver_From",
                          XP_SideMenu_GroupHeaderSpecial_Silver_From},
                         {"XP_SideMenu_GroupHeaderSpecial_Silver_To",
                          XP_SideMenu_GroupHeaderSpecial_Silver_To},
                         {"XP_SideMenu_GroupBorderNormal_Olive", XP_SideMenu_GroupBorderNormal_Olive},
                         {"XP_SideMenu_GroupBackNormal_Olive", XP_SideMenu_GroupBackNormal_Olive},
                         {"XP_SideMenu_GroupBorderSpecial_Olive", XP_SideMenu_GroupBorderSpecial_Olive},
                         {"XP_SideMenu_GroupBackSpecial_Olive", XP_SideMenu_GroupBackSpecial_Olive},
                         {"XP_SideMenu_GroupHeaderNormal_Olive_From",
                          XP_SideMenu_GroupHeaderNormal_Olive_From},
                         {"XP_SideMenu_GroupHeaderNormal_Olive_To",
                          XP_SideMenu_GroupHeaderNormal_Olive_To},
                         {"XP_SideMenu_GroupHeaderSpecial_Olive_From",
                          XP_SideMenu_GroupHeaderSpecial_Olive_From},
                         {"XP_SideMenu_GroupHeaderSpecial_Olive_To",
                          XP_SideMenu_GroupHeaderSpecial_Olive_To},
                     }),
        };
        TypeLibInfo l;
        l.name = "TavrinSideMenu";
        l.guid = Guid::Of("7FA73BEE-BEB6-4310-8DA2-1CFA2B186692");
        // Major and minor together give version 6.5, which clients use along with the GUID to find
        // the library. The LCID 1033 is 0x0409, US English.
        l.major = 6;
        l.minor = 5;
        l.lcid = 1033;
        l.help = "TavrinSideMenu";
        // The reference matters: &e is then the address of the array element. With a copy, each
        // stored pointer would refer to a loop variable that no longer exists.
        for (const auto& e : enums) l.enums.push_back(&e);
        l.interfaces = {&xpSideMenuInterface(),     &xpSideMenuEvents(),    &SideMenuGroupsInterface(),
                        &SideMenuGroupInterface(),  &SideMenuItemsInterface(), &SideMenuItemInterface(),
                        &SpEvInterface(),           &ErrorInterface()};
        // These four coclasses have no accessor of their own and exist only for the library
        // listing. NonCreatable means that clients can't create them directly; they are reached
        // through members such as Groups, Group, Items and Item. Static storage keeps the pointers
        // below valid after the lambda returns.
        static const CoClassInfo groups{"SideMenuGroups", Guid::Of("F436CB3E-E4E8-49D4-A156-DA349CFC2986"),
                                        coclass::NonCreatable, &SideMenuGroupsInterface(), nullptr, {}};
        static const CoClassInfo group{"SideMenuGroup", Guid::Of("3EB8DEDE-2745-4967-8758-30CB5D565CF5"),
                                       coclass::NonCreatable, &SideMenuGroupInterface(), nullptr, {}};
        static const CoClassInfo items{"SideMenuItems", Guid::Of("D754A90F-8CC5-4AC4-85AB-767C56FB536C"),
                                       coclass::NonCreatable, &SideMenuItemsInterface(), nullptr, {}};
        static const CoClassInfo item{"SideMenuItem", Guid::Of("7F893F7E-BA12-4292-9712-414C762CF243"),
                                      coclass::NonCreatable, &SideMenuItemInterface(), nullptr, {}};
        // The names in these records are the ones that Iface() strings refer to, so each class
        // used in a signature has to be listed here.
        l.coclasses = {&xpSideMenuClass(), &SpEvClass(), &ErrorClass(), &groups, &group, &items, &item};
        return l;
    }();
    return lib;
}

} // namespace tavrin
