#pragma once
// Interface tables of the window helpers' private classes: the wheel control and the
// tool-tip facade. They are not part of the library's type library; they exist so that the
// side menu (which keeps them as plain objects) and hosts bind to them late.
//
// DISPIDs (PropId / MethodId of runtime/typelib.h):
//   _Wheel   DisableWheel() 0x60030003, EnableWheel() 0x60030004, hWndCapture 0x68030000
//   __Wheel  WheelScroll(Rotation As Integer, Keys As Integer, X As Single, Y As Single) 1,
//            every argument by reference
//   _QI      Create(ParentForm, Control, TipText, DelayTime, MaxTipWidth) 0x60030000
//            (variants by value, the rest by reference), Remove(Control) 0x60030001,
//            About() 0x60030002

#include "automation/type_info.h"

#include <string_view>

namespace tavrin {

const plat::InterfaceInfo& WheelInterface();
const plat::InterfaceInfo& WheelEvents();
const plat::InterfaceInfo& QIInterface();

// The ProgIDs under which Wheel and QI are registered (RegisterWindowHelperClasses).
inline constexpr std::string_view kWheelProgId = "TavrinSideMenu.Wheel";
inline constexpr std::string_view kQIProgId = "TavrinSideMenu.QI";

// Enters Wheel and QI in the process's class table, so that a container can site the one
// and a host create the other by ProgID. Runs when the library is loaded; calling it again
// changes nothing.
void RegisterWindowHelperClasses();

} // namespace tavrin
