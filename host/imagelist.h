#pragma once
// host.NewImageList{[key] = picture, ...}: an image list of the host, as the control
// library calls it by name: ListImages(key or 1-based index) gives an entry whose
// ExtractIcon makes an icon of its picture; itempicture(key or index) gives the picture.
// Entries of the table's array part come first, in order and without key; keyed entries
// follow, sorted by key, so that positions do not depend on Lua's table order.

#include "automation/dispatch.h"
#include "automation/picture.h"

#include <string>
#include <vector>

struct lua_State;

namespace host {

class ListImage : public plat::Dispatchable<ListImage> {
  public:
    ListImage(std::string key, int32_t index, plat::Ref<plat::StdPicture> picture)
        : key_(std::move(key)), index_(index), picture_(std::move(picture)) {}

    const std::string& Key() const { return key_; }
    int32_t Index() const { return index_; }
    plat::Ref<plat::StdPicture> Picture() const { return picture_; }
    // A new icon with the picture's pixels and transparency.
    plat::Ref<plat::StdPicture> ExtractIcon() const;

    static const plat::DispatchTable<ListImage>& Table();

  private:
    std::string key_;
    int32_t index_;
    plat::Ref<plat::StdPicture> picture_;
};

class HostImageList : public plat::Dispatchable<HostImageList> {
  public:
    void Add(std::string key, plat::Ref<plat::StdPicture> picture);

    int32_t Count() const { return int32_t(images_.size()); }
    // Raises 35601 "Element not found" for an unknown key or a position out of range.
    plat::Ref<ListImage> ListImages(const plat::Variant& index) const;
    plat::Ref<plat::StdPicture> itempicture(const plat::Variant& index) const;

    static const plat::DispatchTable<HostImageList>& Table();

  private:
    std::vector<plat::Ref<ListImage>> images_;
};

void OpenImageList(lua_State* L);

} // namespace host
