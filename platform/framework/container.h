#pragma once
// What forms and user controls share as containers of child controls: a window with a
// pixel scale, the child controls declared in their class (loaded with the window, in
// declaration order, and unloaded before it goes), and the object the children see as
// their Parent.

#include "automation/object.h"
#include "framework/control.h"
#include "win32/types.h"

#include <stdexcept>
#include <vector>

namespace plat {

class ControlContainer {
  public:
    ControlContainer() = default;
    ControlContainer(const ControlContainer&) = delete;
    ControlContainer& operator=(const ControlContainer&) = delete;
    virtual ~ControlContainer() = default;

    // The container's window; 0 while it has none.
    virtual HWND hWnd() const = 0;
    // The object that user controls sited in this container see as their Parent.
    virtual Ref<Object> ContainerObject() = 0;
    // False in a designer: user controls sited inside see it as their ambient UserMode.
    // Raises when the container offers no ambient properties.
    virtual bool ContainerUserMode() const = 0;

  protected:
    // Loads every child in declaration order (after the window was created).
    void LoadChildren();
    // Unloads every child in reverse order (before the window is destroyed).
    void UnloadChildren();
    // Tells the children that the container's background was painted anew.
    void BackgroundChanged();

  private:
    friend class ContainerChild;
    std::vector<ContainerChild*> children_;
};

template <class P> P* Control::OwnerAs() const {
    P* p = dynamic_cast<P*>(&owner_);
    if (!p) throw std::logic_error("event handler of another class than the control's owner");
    return p;
}

} // namespace plat
