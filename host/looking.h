#pragma once
// Looking at the screen: host.Screenshot(path [, obj]) writes a PNG of the screen or of
// one window (a form, a sited control, or any object with an hWnd), host.Pixel(x, y) gives
// the colour at a screen point, host.Pointer() the mouse pointer shown at the cursor.

struct lua_State;

namespace host {

void OpenLooking(lua_State* L);

} // namespace host
