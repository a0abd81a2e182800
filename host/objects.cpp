#include "objects.h"

#include "guard.h"
#include "proxy.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "automation/font.h"
#include "automation/picture.h"
#include "gdi/picture_decode.h"
#include "gdi/surface.h"

#include <lua.hpp>

namespace host {

namespace {

int CreateObject(lua_State* L) {
    PushObject(L, plat::CreateObject(CheckString(L, 1, "CreateObject")));
    return 1;
}

int LoadPicture(lua_State* L) {
    PushObject(L, plat::LoadPicture(OptString(L, 1, "LoadPicture").value_or("")));
    return 1;
}

// Shared by NewPicture and NewIcon, which differ only in the type; function is the name that error
// messages show.
plat::Ref<plat::StdPicture> SolidPicture(lua_State* L, plat::PictureType type,
                                         const char* function) {
    int32_t width = CheckInt(L, 1, function);
    int32_t height = CheckInt(L, 2, function);
    int32_t colour = OptInt(L, 3, function).value_or(0);
    if (width <= 0 || height <= 0)
        throw ScriptError(std::string(function) + ": width and height must be positive");
    // White, 0xFFFFFF, is the largest colour accepted; a system colour such as 0x80000011 is
    // refused.
    if (colour < 0 || colour > 0xFFFFFF)
        throw ScriptError(std::string(function) + ": the colour must be 0x00BBGGRR");
    plat::CheckPixelSize(width, height); // raises 7 beyond the surface limits
    return plat::MakeRef<plat::StdPicture>(type, width, height, uint32_t(colour));
}

int NewPicture(lua_State* L) {
    PushObject(L, SolidPicture(L, plat::PictureType::Bitmap, "NewPicture"));
    return 1;
}

int NewIcon(lua_State* L) {
    PushObject(L, SolidPicture(L, plat::PictureType::Icon, "NewIcon"));
    return 1;
}

int NewFont(lua_State* L) {
    auto font = plat::MakeRef<plat::StdFont>();
    if (!lua_isnoneornil(L, 1)) {
        CheckTable(L, 1, "NewFont");
        // Each test asks whether a value was given, not what it is: Bold=false still calls
        // SetBold, while an absent field keeps the font's own default.
        if (auto name = FieldString(L, 1, "Name")) font->SetName(*name);
        if (auto size = FieldNumber(L, 1, "Size")) {
            if (*size <= 0) throw ScriptError("NewFont: the size must be positive");
            font->SetSize(*size);
        }
        if (auto bold = FieldBool(L, 1, "Bold")) font->SetBold(*bold);
        if (auto italic = FieldBool(L, 1, "Italic")) font->SetItalic(*italic);
        if (auto underline = FieldBool(L, 1, "Underline")) font->SetUnderline(*underline);
    }
    PushObject(L, font);
    return 1;
}

} // namespace

void OpenObjects(lua_State* L) {
    const luaL_Reg functions[] = {
        {"CreateObject", Guarded<CreateObject>}, {"LoadPicture", Guarded<LoadPicture>},
        {"NewPicture", Guarded<NewPicture>},     {"NewIcon", Guarded<NewIcon>},
        {"NewFont", Guarded<NewFont>},           {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
    // Nothing is a ready-made proxy, not a function, so the proxy metatables must exist by now.
    PushObject(L, nullptr);
    lua_setfield(L, -2, "Nothing");
}

} // namespace host
