// The expand/collapse animation: a group's ExpandState moves frame by frame to 100 or 0,
// AniSpeed1 percent a frame below 35 percent and AniSpeed2 from there up, with a layout
// pass, a full repaint and the pending messages after every frame. With Animated off the
// group jumps to its end state in one repaint.

#include "sidemenu/xpSideMenu.h"

#include "model/SideMenuGroup.h"
#include "win32/message.h"

#include <algorithm>

namespace tavrin {

namespace {

constexpr int32_t kSpeedThreshold = 35;

} // namespace

void xpSideMenu::GroupAnimation(plat::Variant vGroup, plat::Variant vExpand) {
    Trap trap(this, "GroupAnimation");
    bool ok = false;
    bool expand = false;
    int32_t step = 0;
    trap(10, [&] { ok = OkGroup(vGroup); });
    if (!ok) return;
    trap(20, [&] {
        expand = plat::CBool(vExpand);
        step = expand ? int32_t(AniSpeed1_) : -int32_t(AniSpeed2_);
    });
    const int16_t end = expand ? 100 : 0;
    // The end state in one repaint: with Animated off, and when the step does not lead there
    // (a speed of 0 or less), so that the run always ends. Both are the same statements.
    auto jump = [&] {
        trap(30, [&] { GroupAt(vGroup)->put_ExpandState(end); });
        trap(40, [&] { CheckHeightScroll(); });
        trap(50, [&] { Redraw(); });
    };
    if (!Animated_) {
        jump();
        return;
    }
    // A press on this group's header during the pumping below starts a newer run, which
    // takes the group to the end its Expanded then says; this run must not undo that
    // afterwards. Runs of other groups go on to their own ends.
    const void* animated = nullptr;
    IgnoreErrors([&] { animated = GroupAt(vGroup).get(); });
    const uint64_t run = ++LastAnimationRun_;
    if (animated) {
        AnimationRuns& runs = AnimationRuns_[animated];
        runs.newest = run;
        ++runs.active;
    }
    struct Forget {
        std::map<const void*, AnimationRuns>& runs;
        const void* group;
        ~Forget() {
            auto it = runs.find(group);
            if (it != runs.end() && --it->second.active == 0) runs.erase(it);
        }
    } forget{AnimationRuns_, animated};
    auto superseded = [&] {
        auto it = AnimationRuns_.find(animated);
        return it != AnimationRuns_.end() && it->second.newest != run;
    };
    bool switched = false;
    while (trap) {
        if (superseded()) return;
        int16_t state = 0;
        bool read = false;
        trap(60, [&] {
            state = GroupAt(vGroup)->get_ExpandState();
            read = true;
        });
        if (!read) return; // the group is gone (errors silenced): the run ends here
        if (state == end) return;
        trap(70, [&] {
            if (switched) return;
            if (expand && state >= kSpeedThreshold) {
                step = AniSpeed2_;
                switched = true;
            } else if (!expand && state <= kSpeedThreshold) {
                step = -int32_t(AniSpeed1_);
                switched = true;
            }
        });
        if (expand ? step <= 0 : step >= 0) {
            jump();
            return;
        }
        trap(80, [&] {
            GroupAt(vGroup)->put_ExpandState(int16_t(std::clamp(int32_t(state) + step, 0, 100)));
        });
        trap(90, [&] { CheckHeightScroll(); });
        trap(100, [&] { Redraw(); });
        trap(110, [&] { plat::DoEvents(); });
    }
}

} // namespace tavrin
