#pragma once
// The library's application object: its name, folder, version and instance handle.

#include "automation/application.h"

namespace tavrin {

inline constexpr const char* kLibraryName = "TavrinSideMenu";

// The one application object of the library (name "TavrinSideMenu", version 2.8.0, the
// folder of libTavrinSideMenu.so).
const plat::Ref<plat::Application>& App();

} // namespace tavrin
