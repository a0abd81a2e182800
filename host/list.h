#pragma once
// host.NewList{...}: a list object of the host, as a form's list box offers it to code that
// calls it by name: ListCount, List(i) (0-based) and AddItem(text).

#include "automation/dispatch.h"

#include <string>
#include <vector>

struct lua_State;

namespace host {

class HostList : public plat::Dispatchable<HostList> {
  public:
    explicit HostList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

    int32_t ListCount() const { return int32_t(entries_.size()); }
    // Raises Invalid property array index (381) outside 0 .. ListCount - 1.
    std::string List(int32_t index) const;
    void AddItem(const std::string& text) { entries_.push_back(text); }

    static const plat::DispatchTable<HostList>& Table();

  private:
    std::vector<std::string> entries_;
};

void OpenList(lua_State* L);

} // namespace host
