#pragma once
// Controls placed in a container (a form or a user control): the intrinsic child controls
// (picture box, image, label, timer), control arrays of them, and user controls sited
// inside another user control.
//
// A child control is a member of its container's class, constructed with the container and
// its name; the container creates its window when it loads and destroys it when it
// unloads, after which the control is back at its defaults. Its events go to the
// container's code, bound once by name:
//     picItems.On("MouseMove", &xpSideMenu::picItems_MouseMove);
// Elements of a control array raise their events with their Index first.

#include "automation/object.h"
#include "framework/events.h"
#include "framework/handler.h"
#include "win32/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class ControlContainer;

// What a container loads and unloads with itself: a control or a control array.
class ContainerChild {
  public:
    explicit ContainerChild(ControlContainer& owner);
    ContainerChild(const ContainerChild&) = delete;
    ContainerChild& operator=(const ContainerChild&) = delete;
    virtual ~ContainerChild();

    ControlContainer& Owner() const { return owner_; }

  protected:
    friend class ControlContainer;
    // Called by the container, in declaration order, once its window exists.
    virtual void LoadWithContainer() = 0;
    // Called by the container, in reverse order, before its window goes.
    virtual void UnloadWithContainer() = 0;
    // The container's background was painted anew: see-through controls show it again.
    virtual void ContainerBackgroundChanged() {}

  private:
    ControlContainer& owner_;
};

class Control {
  public:
    Control(ControlContainer& owner, std::string name, int16_t index = -1,
            EventHandlers* shared = nullptr);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& Name() const { return name_; }
    // The element's index in its control array; -1 for a control that is no array element.
    int16_t Index() const { return index_; }
    ControlContainer& Owner() const { return owner_; }

    // The picture box this control was placed in at design (null: directly in the owner).
    // Takes effect at the next load.
    void SetContainer(Control* container) { container_ = container; }
    Control* Container() const { return container_; }
    // The window this control's window is created in.
    HWND ContainerWindow() const;

    // The control's own window; 0 for controls without one (timers) and while unloaded.
    virtual HWND Window() const { return 0; }
    bool Loaded() const { return loaded_; }

    std::string Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Binds an event of this control (of every element, for an array element) to a member
    // function of the owner's class.
    template <class P, class... A> void On(std::string_view event, void (P::*fn)(A...)) {
        events_->On(event, BindHandler(OwnerAs<P>(), fn));
    }
    void On(std::string_view event, Handler handler) { events_->On(event, std::move(handler)); }
    EventHandlers& Events() { return *events_; }

    // Creates the control's window (if it has one) in its container's window, and applies
    // its current properties. Called by the container or the control array.
    void Load();
    // Destroys the window and puts every property back to its default.
    void Unload();
    // Paints again what shows of the container through the control (images, labels with a
    // transparent back style); nothing for other controls.
    virtual void ShowBackground() {}

  protected:
    virtual void CreateWindowNow(HWND parent) = 0;
    virtual void DestroyWindowNow() = 0;
    virtual void ResetProperties() = 0;

    // Raises an event to the owner's handlers; array elements put their Index first.
    // Non-const lvalue arguments receive what the handler left in them.
    template <class... A> void RaiseEvent(std::string_view event, A&&... a) {
        RaiseWithArgs([&](Args& args) { RaiseArgs(event, args); }, std::forward<A>(a)...);
    }
    void RaiseArgs(std::string_view event, Args& args);

  private:
    // Loads and unloads a control that is no array element with its container.
    struct Registration : ContainerChild {
        Registration(ControlContainer& owner, Control& control)
            : ContainerChild(owner), control(control) {}
        void LoadWithContainer() override { control.Load(); }
        void UnloadWithContainer() override { control.Unload(); }
        void ContainerBackgroundChanged() override { control.ShowBackground(); }
        Control& control;
    };

    template <class P> P* OwnerAs() const;

    ControlContainer& owner_;
    std::string name_;
    int16_t index_;
    EventHandlers own_;
    EventHandlers* events_;
    Control* container_ = nullptr;
    bool loaded_ = false;
    std::string tag_;
    std::optional<Registration> registration_;
};

} // namespace plat

// Control::OwnerAs, which binding events needs, is defined with the container.
#include "framework/container.h"
