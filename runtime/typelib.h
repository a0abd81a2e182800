#pragma once
// The type library "TavrinSideMenu": every class, interface, member, DISPID, event and
// enumeration a host can see. The same tables drive late binding, registration and the
// printable listing.

#include "automation/type_info.h"

#include <cstdint>

namespace tavrin {

// DISPIDs of the library's own members: properties 0x680300NN, methods 0x600300NN.
constexpr plat::DispId PropId(uint32_t nn) { return plat::DispId(0x68030000u + nn); }
constexpr plat::DispId MethodId(uint32_t nn) { return plat::DispId(0x60030000u + nn); }
inline constexpr plat::DispId kDispIdAboutBox = -552; // the standard About-box member
inline constexpr plat::DispId kDispIdValue = 0;       // the default member

const plat::TypeLibInfo& TavrinTypeLib();

const plat::InterfaceInfo& xpSideMenuInterface();   // _xpSideMenu
const plat::InterfaceInfo& xpSideMenuEvents();      // __xpSideMenu
const plat::InterfaceInfo& SideMenuGroupsInterface(); // _SideMenuGroups
const plat::InterfaceInfo& SideMenuGroupInterface();  // _SideMenuGroup
const plat::InterfaceInfo& SideMenuItemsInterface();  // _SideMenuItems
const plat::InterfaceInfo& SideMenuItemInterface();   // _SideMenuItem
const plat::InterfaceInfo& SpEvInterface();           // _SpEv
const plat::InterfaceInfo& ErrorInterface();          // _Error

const plat::CoClassInfo& xpSideMenuClass();
const plat::CoClassInfo& SpEvClass();
const plat::CoClassInfo& ErrorClass();

// Event numbers of __xpSideMenu.
namespace ev {
inline constexpr plat::DispId Click = 1, MouseDown = 2, MouseMove = 3, MouseUp = 4, GroupClick = 5,
                              GroupDown = 6, GroupUp = 7, GroupEnter = 8, GroupLeave = 9,
                              GroupExpand = 10, GroupCollapse = 11, ItemClick = 12, ItemDown = 13,
                              ItemUp = 14, ItemEnter = 15, ItemLeave = 16, KeyDown = 17,
                              KeyPress = 18, KeyUp = 19;
}

// Enumerations.
enum cColorStyle : int32_t { cXPBlue = 0, cXPSilver = 1, cXPOlive = 2 };
enum cSideMenuAlignment : int32_t {
    cSideMenuAlignLeft = 0,
    cSideMenuAlignCenter = 1,
    cSideMenuAlignRight = 2
};
enum cSideMenuGradient : int32_t {
    cSideMenuGradientOff = 0,
    cSideMenuGradientHor = 1,
    cSideMenuGradientVer = 2
};
enum cActiveXPTheme : int32_t { styleBlue = 1, styleSilver = 2, styleOlive = 3, styleClassic = 4 };
enum cMouseButton : int32_t { mouseNone = 0, mouseLeft = 1, mouseRight = 2, mouseMiddle = 3 };

// The palette of background, border and header colours per colour scheme (0x00BBGGRR).
enum XP_SideMenu_Constants : int32_t {
    XP_SideMenu_Back_Blue = 0xE39976,
    XP_SideMenu_Back_Silver = 0xD3C7C3,
    XP_SideMenu_Back_Olive = 0x9FCFBE,
    XP_SideMenu_GroupBorderNormal_Blue = 0xFFFFFF,
    XP_SideMenu_GroupBackNormal_Blue = 0xF7DFD6,
    XP_SideMenu_GroupBorderSpecial_Blue = 0xFFFFFF,
    XP_SideMenu_GroupBackSpecial_Blue = 0xFFF3EF,
    XP_SideMenu_GroupHeaderNormal_Blue_From = 0xFFFFFF,
    XP_SideMenu_GroupHeaderNormal_Blue_To = 0xF0D2C5,
    XP_SideMenu_GroupHeaderSpecial_Blue_From = 0xB24801,
    XP_SideMenu_GroupHeaderSpecial_Blue_To = 0xBC5215,
    XP_SideMenu_GroupBorderNormal_Silver = 0xFFFFFF,
    XP_SideMenu_GroupBackNormal_Silver = 0xF5F1F0,
    XP_SideMenu_GroupBorderSpecial_Silver = 0xFFFFFF,
    XP_SideMenu_GroupBackSpecial_Silver = 0xF5F1F0,
    XP_SideMenu_GroupHeaderNormal_Silver_From = 0xFFFFFF,
    XP_SideMenu_GroupHeaderNormal_Silver_To = 0xF0D2C5,
    XP_SideMenu_GroupHeaderSpecial_Silver_From = 0xDCCCCA,
    XP_SideMenu_GroupHeaderSpecial_Silver_To = 0xF1E9E9,
    XP_SideMenu_GroupBorderNormal_Olive = 0xFFFFFF,
    XP_SideMenu_GroupBackNormal_Olive = 0xECF6F6,
    XP_SideMenu_GroupBorderSpecial_Olive = 0xFFFFFF,
    XP_SideMenu_GroupBackSpecial_Olive = 0xECF6F6,
    XP_SideMenu_GroupHeaderNormal_Olive_From = 0xFFFFFF,
    XP_SideMenu_GroupHeaderNormal_Olive_To = 0xF0D2C5,
    XP_SideMenu_GroupHeaderSpecial_Olive_From = 0x68A38A,
    XP_SideMenu_GroupHeaderSpecial_Olive_To = 0x74AC93,
};

} // namespace tavrin
