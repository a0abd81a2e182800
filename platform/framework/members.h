#pragma once
// A small table of late-bound members for the framework's own objects (the extender, the
// user control's framework object, forms): each member has a name and any of a property
// get, a property put and a method. Names compare without regard to case; DISPIDs are the
// row numbers plus one, so 0 stays free for a default member.

#include "automation/object.h"
#include "automation/variant.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct LateMember {
    std::string name;
    std::function<Variant()> get;
    std::function<void(const Variant&)> put;
    std::function<Variant(Args&)> call;
};

class LateMembers {
  public:
    LateMembers& Property(std::string name, std::function<Variant()> get,
                          std::function<void(const Variant&)> put = nullptr);
    LateMembers& Method(std::string name, std::function<Variant(Args&)> call);

    bool Find(std::string_view name, DispId& id) const;
    // Raises 438 for a DISPID or kind the table does not have, 450 for arguments given to
    // a property get or put that takes none.
    Variant Invoke(DispId id, InvokeKind kind, Args& args) const;
    bool Has(DispId id) const { return id >= 1 && size_t(id) <= members_.size(); }

  private:
    std::vector<LateMember> members_;
};

} // namespace plat
