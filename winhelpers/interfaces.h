#pragma once
// Interface tables of the private wheel control. They are not part of the library's type
// library; they exist so that its container (the side menu) binds to it late.
//
// DISPIDs (PropId / MethodId of runtime/typelib.h):
//   _Wheel   DisableWheel() 0x60030003, EnableWheel() 0x60030004, hWndCapture 0x68030000
//   __Wheel  WheelScroll(Rotation As Integer, Keys As Integer, X As Single, Y As Single) 1,
//            every argument by reference

#include "automation/typeinfo.h"

#include <string_view>

namespace tavrin {

const plat::InterfaceInfo& WheelInterface();
const plat::InterfaceInfo& WheelEvents();

// The ProgID under which Wheel is registered (RegisterWindowHelperClasses).
inline constexpr std::string_view kWheelProgId = "TavrinSideMenu.Wheel";

// Enters Wheel in the process's class table, so that a container can site it by ProgID.
// Runs when the library is loaded; calling it again changes nothing.
void RegisterWindowHelperClasses();

} // namespace tavrin
