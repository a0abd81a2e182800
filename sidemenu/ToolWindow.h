#pragma once
// A window as the tool-tip facade sees a control: an object with the late-bound member
// "hwnd". The item windows are picture boxes, which have no object of their own; their
// tools are keyed by their window handle.

#include "automation/object.h"
#include "framework/members.h"
#include "win32/types.h"

namespace tavrin {

class ToolWindow : public plat::Object {
  public:
    explicit ToolWindow(plat::HWND window);
    bool GetIDOfName(std::string_view name, plat::DispId& id) const override;
    plat::Variant Invoke(plat::DispId id, plat::InvokeKind kind, plat::Args& args) override;

  private:
    plat::LateMembers members_;
};

} // namespace tavrin
