/*
 * Ties controls to the life of their container. Children enter the container's list as they are
 * constructed, and that order drives loading, with unloading in reverse. Elements with shared
 * handlers stay out of the list.
 */
#include "framework/container.h"

#include "framework/first_error.h"

#include <algorithm>

namespace plat {

ContainerChild::ContainerChild(ControlContainer& owner) : owner_(owner) {
    owner_.children_.push_back(this);
}

// The container's list must still exist here, so the owner has to outlive its children.
ContainerChild::~ContainerChild() {
    auto& list = owner_.children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Control::Control(ControlContainer& owner, std::string name, int16_t index, EventHandlers* shared)
    : owner_(owner), name_(std::move(name)), index_(index), events_(shared ? shared : &own_) {
    if (!shared) registration_.emplace(owner, *this);
}

HWND Control::ContainerWindow() const {
    return container_ ? container_->Window() : owner_.hWnd();
}

void Control::Load() {
    if (loaded_) return;
    CreateWindowNow(ContainerWindow());
    // Set last, so a window creation that throws leaves the control unloaded.
    loaded_ = true;
}

void Control::Unload() {
    if (!loaded_) return;
    // Cleared first, so an Unload called again during the destruction returns at once.
    loaded_ = false;
    DestroyWindowNow();
    tag_.clear();
    ResetProperties();
}

void Control::RaiseArgs(std::string_view event, Args& args) {
    if (index_ < 0) {
        events_->Raise(event, kNoDispId, args);
        return;
    }
    // Element 3 raises (3, Button, ...); the Index is removed afterwards so that the arguments
    // line up with the caller's again.
    args.insert(args.begin(), Variant(index_));
    events_->Raise(event, kNoDispId, args);
    args.erase(args.begin());
}

void ControlContainer::LoadChildren() {
    // A copy: loading a child may declare no new children, but keep the walk safe anyway.
    std::vector<ContainerChild*> list = children_;
    for (ContainerChild* child : list)
        child->LoadWithContainer();
}

void ControlContainer::BackgroundChanged() {
    std::vector<ContainerChild*> list = children_;
    for (ContainerChild* child : list)
        child->ContainerBackgroundChanged();
}

void ControlContainer::UnloadChildren() {
    std::vector<ContainerChild*> list = children_;
    // One failing child does not keep the others from unloading; the error is rethrown after the
    // walk.
    FirstError error;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        error.Run([&] { (*it)->UnloadWithContainer(); });
    error.Rethrow();
}

} // namespace plat
