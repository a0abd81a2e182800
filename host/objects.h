#pragma once
// Objects the script makes: host.CreateObject(progid), host.Nothing, host.LoadPicture(path),
// host.NewPicture(w, h, colour), host.NewIcon(w, h, colour) (solid pictures) and
// host.NewFont{Name=, Size=, Bold=, Italic=, Underline=}.

struct lua_State;

namespace host {

void OpenObjects(lua_State* L);

} // namespace host
