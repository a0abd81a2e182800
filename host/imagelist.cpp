/*
 * Builds image lists from a Lua table and answers late-bound lookups on them. NewImageList checks
 * each entry with PictureAt and appends it through HostImageList::Add, which fixes its position.
 * Lookups by key or position, itempicture included, go through ListImages and so fail with the
 * same error. OpenImageList adds the constructor to the table on top of the Lua stack.
 */
#include "imagelist.h"

#include "guard.h"
#include "proxy.h"

#include "automation/error.h"

#include <algorithm>
#include <lua.hpp>

namespace host {

namespace {
constexpr int32_t kElementNotFound = 35601;
}

plat::Ref<plat::StdPicture> ListImage::ExtractIcon() const {
    // The picture's size is set first; the pixels and alpha that follow belong to that size. Alpha
    // is taken over separately, or the icon would lose the picture's transparency.
    auto icon = plat::MakeRef<plat::StdPicture>(plat::PictureType::Icon, picture_->Width(),
                                                picture_->Height());
    icon->Pixels() = picture_->Pixels();
    icon->Alpha() = picture_->Alpha();
    return icon;
}

const plat::DispatchTable<ListImage>& ListImage::Table() {
    using namespace plat;
    static const InterfaceInfo info =
        InterfaceInfo("ListImage", Guid::Of("5C1E0B1A-7A53-4C42-9F0E-3B1D2C4A6E02"),
                      iface::DispatchOnly)
            .Get("Key", 1, vt::String())
            .Get("Index", 2, vt::Long())
            .Get("Picture", 3, TypeDesc::Picture())
            .Method("ExtractIcon", 4, TypeDesc::Picture());
    static const DispatchTable<ListImage> table =
        Bind<ListImage>(info)
            .Get("Key", &ListImage::Key)
            .Get("Index", &ListImage::Index)
            .Get("Picture", &ListImage::Picture)
            .Method("ExtractIcon", &ListImage::ExtractIcon);
    return table;
}

void HostImageList::Add(std::string key, plat::Ref<plat::StdPicture> picture) {
    // The first entry is added while the vector is empty and gets index 0 + 1 = 1. Nothing removes
    // or reorders entries, so a stored index keeps matching its slot.
    images_.push_back(
        plat::MakeRef<ListImage>(std::move(key), int32_t(images_.size() + 1), std::move(picture)));
}

plat::Ref<ListImage> HostImageList::ListImages(const plat::Variant& index) const {
    // A text is a key even when it looks like a number: "2" searches the keys, while the number 2
    // is a position. Entries without a key are passed over, so an empty text finds none of them.
    if (index.IsString()) {
        for (const auto& image : images_)
            if (!image->Key().empty() && plat::EqualsNoCase(image->Key(), index.AsString()))
                return image;
        plat::Raise(kElementNotFound, "Element not found");
    }
    int32_t position = plat::CLng(index);
    // With three entries, position 3 gives images_[2], while 0 and 4 raise.
    if (position < 1 || position > Count()) plat::Raise(kElementNotFound, "Element not found");
    return images_[size_t(position - 1)];
}

plat::Ref<plat::StdPicture> HostImageList::itempicture(const plat::Variant& index) const {
    return ListImages(index)->Picture();
}

const plat::DispatchTable<HostImageList>& HostImageList::Table() {
    using namespace plat;
    static const InterfaceInfo info =
        InterfaceInfo("HostImageList", Guid::Of("5C1E0B1A-7A53-4C42-9F0E-3B1D2C4A6E03"),
                      iface::DispatchOnly)
            .Get("Count", 1, vt::Long())
            .Get("ListImages", 2, TypeDesc::AnyObject(), {Param("Index", vt::Variant())})
            .Method("itempicture", 3, TypeDesc::Picture(), {Param("Index", vt::Variant())});
    static const DispatchTable<HostImageList> table =
        Bind<HostImageList>(info)
            .Get("Count", &HostImageList::Count)
            .Get("ListImages", &HostImageList::ListImages)
            .Method("itempicture", &HostImageList::itempicture);
    return table;
}

namespace {

plat::Ref<plat::StdPicture> PictureAt(lua_State* L, int index) {
    const plat::Ref<plat::Object>* object = ToObject(L, index);
    // A value that is no object and an object of another kind both leave this null, and end in the
    // same error.
    auto picture = object ? plat::RefCast<plat::StdPicture>(*object) : nullptr;
    if (!picture) throw ScriptError("NewImageList: every entry must be a picture");
    return picture;
}

// host.NewImageList{picture, ..., key = picture, ...}
int NewImageList(lua_State* L) {
    auto list = plat::MakeRef<HostImageList>();
    if (lua_isnoneornil(L, 1)) {
        PushObject(L, list);
        return 1;
    }
    CheckTable(L, 1, "NewImageList");
    lua_Integer count = lua_Integer(lua_rawlen(L, 1));
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, 1, i);
        list->Add({}, PictureAt(L, -1));
        lua_pop(L, 1);
    }
    std::vector<std::pair<std::string, plat::Ref<plat::StdPicture>>> keyed;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        // The type is tested before lua_tostring, which would turn a number key into a text in
        // place and confuse lua_next. Integer keys 1 to count were added above and are skipped;
        // for {p, q, save = r} count is 2, so only "save" is collected and becomes entry 3. Other
        // keys throw.
        if (lua_type(L, -2) == LUA_TSTRING)
            keyed.emplace_back(lua_tostring(L, -2), PictureAt(L, -1));
        else if (!lua_isinteger(L, -2) || lua_tointeger(L, -2) < 1 || lua_tointeger(L, -2) > count)
            throw ScriptError("NewImageList: keys must be texts");
        lua_pop(L, 1);
    }
    // The order is by bytes and case-sensitive: "Zoom" comes before "copy".
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, picture] : keyed)
        list->Add(key, picture);
    PushObject(L, list);
    return 1;
}

} // namespace

void OpenImageList(lua_State* L) {
    const luaL_Reg functions[] = {{"NewImageList", Guarded<NewImageList>}, {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
