/*
 * Late-bound calls go straight to the member table, which the constructor fills.
 */
#include "sidemenu/ToolWindow.h"

namespace tavrin {

ToolWindow::ToolWindow(plat::HWND window) {
    // The handle is captured by value, so no picture box is referenced.
    members_.Property("hwnd", [window] { return plat::Variant(int32_t(window)); });
}

bool ToolWindow::GetIDOfName(std::string_view name, plat::DispId& id) const {
    return members_.Find(name, id);
}

plat::Variant ToolWindow::Invoke(plat::DispId id, plat::InvokeKind kind, plat::Args& args) {
    return members_.Invoke(id, kind, args);
}

} // namespace tavrin
