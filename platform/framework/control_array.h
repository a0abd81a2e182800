#pragma once
// Control arrays: controls of one kind sharing a name and their event handlers, told apart
// by Index. The design elements (a range of indexes given at construction) load and unload
// with the container; further elements are created at run time with Load(n), hidden and
// with the properties of the lowest design element, and removed with Unload(n). Events of
// every element reach the one handler with the element's Index first:
//     picItems.On("MouseMove", &xpSideMenu::picItems_MouseMove);
//     void xpSideMenu::picItems_MouseMove(int16_t& Index, int16_t& Button, ...);

#include "automation/error.h"
#include "framework/container.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

template <class T> class ControlArray : public ContainerChild {
  public:
    ControlArray(ControlContainer& owner, std::string name, int16_t firstDesign = 0,
                 int16_t lastDesign = -1)
        : ContainerChild(owner), name_(std::move(name)), firstDesign_(firstDesign),
          lastDesign_(lastDesign < firstDesign ? firstDesign : lastDesign) {
        for (int16_t i = firstDesign_; i <= lastDesign_; ++i)
            Create(i);
    }

    const std::string& Name() const { return name_; }

    // The element of that index; raises 340 when it does not exist.
    T& operator()(int16_t index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) Raise(err::ArrayElementMissing);
        return *it->second;
    }
    bool Exists(int16_t index) const { return elements_.count(index) != 0; }
    int16_t LBound() const { return elements_.begin()->first; }
    int16_t UBound() const { return elements_.rbegin()->first; }
    int16_t Count() const { return int16_t(elements_.size()); }

    // Creates element `index`, hidden, with the lowest design element's properties; raises
    // 360 when it exists already and 340 for a negative index.
    void Load(int16_t index) {
        if (index < 0) Raise(err::ArrayElementMissing);
        if (Exists(index)) Raise(err::AlreadyLoaded);
        const T& design = (*this)(firstDesign_);
        T& element = Create(index);
        element.CopyDesignFrom(design);
        if (design.Loaded()) element.Load();
    }
    // Removes element `index`; raises 362 for a design element and 340 when it does not exist.
    void Unload(int16_t index) {
        auto it = elements_.find(index);
        if (it == elements_.end()) Raise(err::ArrayElementMissing);
        if (IsDesign(index)) Raise(err::CannotUnloadDesignElement);
        std::unique_ptr<T> element = std::move(it->second);
        elements_.erase(it);
        element->Unload();
    }

    template <class P, class... A> void On(std::string_view event, void (P::*fn)(A...)) {
        (*this)(firstDesign_).On(event, fn); // the elements share one table of handlers
    }
    void On(std::string_view event, Handler handler) { events_.On(event, std::move(handler)); }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

  protected:
    void LoadWithContainer() override {
        for (auto& [index, element] : elements_)
            element->Load();
    }
    void ContainerBackgroundChanged() override {
        for (auto& [index, element] : elements_)
            element->ShowBackground();
    }
    void UnloadWithContainer() override {
        for (auto it = elements_.begin(); it != elements_.end();) {
            if (IsDesign(it->first)) {
                it->second->Unload();
                ++it;
            } else {
                std::unique_ptr<T> element = std::move(it->second);
                it = elements_.erase(it);
                element->Unload();
            }
        }
    }

  private:
    bool IsDesign(int16_t index) const { return index >= firstDesign_ && index <= lastDesign_; }
    T& Create(int16_t index) {
        auto element = std::make_unique<T>(Owner(), name_, index, &events_);
        T& ref = *element;
        elements_.emplace(index, std::move(element));
        return ref;
    }

    std::string name_;
    int16_t firstDesign_;
    int16_t lastDesign_;
    EventHandlers events_;
    std::map<int16_t, std::unique_ptr<T>> elements_;
};

} // namespace plat
