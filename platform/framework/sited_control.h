#pragma once
// A user control placed inside another user control (or a form) at design: the scroll bar
// VS inside the side menu, the thumb and arrow buttons inside the scroll bar, the wheel
// control inside the side menu. Declared as a member of the containing class:
//     SitedControl<xpVScroll> VS{*this, "VS"};
// it is created and sited when its container loads (ReadProperties on its design bag, which
// is empty unless set), sized and shown, and terminated and released when the container
// unloads. Its events are handled by the container's code, bound once by name:
//     VS.On("Change", &xpSideMenu::VS_Change);
// The control is reached with -> (VS->put_Max(5)), its extender with Extender()
// (VS.Extender().Move(...), VS.Extender().Tag()).

#include "automation/error.h"
#include "framework/container.h"
#include "framework/events.h"
#include "framework/hosting.h"
#include "framework/property_bag.h"
#include "framework/site.h"

#include <optional>
#include <string>
#include <string_view>

namespace plat {

class SitedControlBase : public ContainerChild {
  public:
    SitedControlBase(ControlContainer& owner, std::string name);
    ~SitedControlBase() override;

    const std::string& Name() const { return name_; }
    bool Loaded() const { return site_ != nullptr; }
    // Raises Object variable not set (91) while the container is not loaded.
    ControlSite& Extender() const;
    // Place and size (container pixels) the control gets when it is sited; a missing size
    // is the control's own.
    void SetDesignPlace(float left, float top, std::optional<float> width = std::nullopt,
                        std::optional<float> height = std::nullopt);
    // The properties it reads when it is sited.
    PropertyBag& DesignBag() { return designBag_; }
    // The picture box it was placed in at design (null: directly in the container).
    void SetContainer(Control* container) { container_ = container; }

    template <class P, class... A> void On(std::string_view event, void (P::*fn)(A...)) {
        P* p = dynamic_cast<P*>(&Owner());
        if (!p) throw std::logic_error("event handler of another class than the container");
        events_.On(event, BindHandler(p, fn));
    }
    void On(std::string_view event, Handler handler) { events_.On(event, std::move(handler)); }

  protected:
    virtual Ref<UserControl> Create() = 0;
    void LoadWithContainer() override;
    void UnloadWithContainer() override;
    UserControl* ControlPointer() const;

  private:
    std::string name_;
    float left_ = 0, top_ = 0;
    std::optional<float> width_, height_;
    PropertyBag designBag_;
    Control* container_ = nullptr;
    EventHandlers events_;
    Ref<ControlSite> site_;
};

template <class T> class SitedControl : public SitedControlBase {
  public:
    using SitedControlBase::SitedControlBase;

    // The control; raises 91 while the container is not loaded.
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const { return static_cast<T&>(*ControlPointer()); }
    Ref<T> Object() const { return Ref<T>(&Get()); }

  protected:
    Ref<UserControl> Create() override { return MakeRef<T>(); }
};

} // namespace plat
