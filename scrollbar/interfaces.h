#pragma once
// Interface tables of the scroll bar's private classes: xpVScroll, its thumb VScrollBar and
// its arrow buttons VBtnUp and VBtnDown. They are not part of the library's type library;
// they exist so that containers (the side menu) can bind to the parts late.
//
// DISPIDs (PropId / MethodId of runtime/typelib.h):
//   _xpVScroll   Min 0x68030001, Max 0x68030002, Value 0x68030003, Gradient 0x68030004,
//                ColorStyle 0x68030005, ActiveScrolling 0x68030006, SmallChange 0x68030007,
//                LargeChange 0x68030008, Enabled 0x68030009, About() 0x6003000A
//   __xpVScroll  Change 1, Scroll 2
//   _VScrollBar  C 0x68030001, En 0x68030002
//   __VScrollBar MouseDown(Button, X, Y) 1, MouseUp() 2, MouseMove(Button, X, Y) 3
//   _VBtnUp, _VBtnDown   UC_MDown() 0x60030001, UC_MUp() 0x60030002, C 0x68030003,
//                        En 0x68030004
//   __VBtnUp     ValueUp 1;  __VBtnDown  ValueDown 1

#include "automation/type_info.h"

#include <string_view>

namespace tavrin {

const plat::InterfaceInfo& xpVScrollInterface();
const plat::InterfaceInfo& xpVScrollEvents();
const plat::InterfaceInfo& VScrollBarInterface();
const plat::InterfaceInfo& VScrollBarEvents();
const plat::InterfaceInfo& VBtnUpInterface();
const plat::InterfaceInfo& VBtnUpEvents();
const plat::InterfaceInfo& VBtnDownInterface();
const plat::InterfaceInfo& VBtnDownEvents();

// ProgIDs under which the classes are registered (RegisterScrollBarClasses).
inline constexpr std::string_view kxpVScrollProgId = "TavrinSideMenu.xpVScroll";
inline constexpr std::string_view kVScrollBarProgId = "TavrinSideMenu.VScrollBar";
inline constexpr std::string_view kVBtnUpProgId = "TavrinSideMenu.VBtnUp";
inline constexpr std::string_view kVBtnDownProgId = "TavrinSideMenu.VBtnDown";

// Enters the four classes in the process's class table, so that a container can site them
// by ProgID. Runs when the library is loaded; calling it again changes nothing.
void RegisterScrollBarClasses();

} // namespace tavrin
