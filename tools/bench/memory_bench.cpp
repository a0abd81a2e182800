// Memory of a long side menu: 1000 groups of 5 items (icons and text) added with AutoRedraw
// on and with it off, then laid out and drawn once. Each setting runs in a process of its
// own and prints what the menu costs per group: the growth of the heap in use and of the
// peak resident set, both from just before the first group is added.
#include "automation/dispatch.h"
#include "framework/form.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "model/SideMenuItems.h"
#include "resources/artwork.h"
#include "sidemenu/xpSideMenu.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tavrin;
using plat::Ref;
using plat::Variant;

constexpr int kGroups = 1000;
constexpr int kItems = 5;
constexpr long kGoal = 16 * 1024; // bytes per group

long HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return long(m.uordblks + m.hblkhd);
}

// Peak resident set of the process (VmHWM), bytes.
long PeakRss() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Fills one menu; returns nothing, prints one line.
int Measure(bool autoRedraw) {
    auto form = plat::MakeRef<plat::Form>();
    form->Move(0, 0, 600 * 15, 600 * 15);
    form->Show();
    auto menu = plat::MakeRef<xpSideMenu>();
    form->AddControl(menu, "Menu");
    menu->put_AutoRedraw(autoRedraw);
    plat::Dispatch list(Ref<plat::Object>(menu->get_Groups()));
    const Variant m = Variant::Missing();
    Variant icon(ArtworkPicture("TavrinAbout.Image2"));
    // One group first, so that what every menu has once (fonts, buffers) is not counted.
    auto add = [&](int g) {
        Ref<plat::Object> group = plat::CObj(list.Call("Add", {Variant("Group " + std::to_string(g)), m, icon}));
        plat::Dispatch items(Ref<plat::Object>(plat::RefCast<SideMenuGroup>(group)->get_Items()));
        for (int i = 1; i <= kItems; ++i) items.Call("Add", {Variant("Item " + std::to_string(i)), m, icon});
    };
    add(1);
    menu->CheckHeightScroll();
    menu->Redraw();
    const long heap0 = HeapInUse();
    const long rss0 = PeakRss();
    for (int g = 2; g <= kGroups; ++g) add(g);
    menu->CheckHeightScroll();
    menu->Redraw();
    const long heap = (HeapInUse() - heap0) / (kGroups - 1);
    const long rss = (PeakRss() - rss0) / (kGroups - 1);
    std::printf("AutoRedraw %-3s  %d groups of %d items: heap %6ld bytes/group, peak RSS %6ld bytes/group  %s\n",
                autoRedraw ? "on" : "off", kGroups, kItems, heap, rss,
                heap <= kGoal && rss <= kGoal ? "(within 16 KB)" : "(over 16 KB)");
    std::fflush(stdout);
    form->Unload();
    return heap <= kGoal && rss <= kGoal ? 0 : 1;
}

} // namespace

int main() {
    int failures = 0;
    for (bool autoRedraw : {true, false}) {
        const pid_t child = fork();
        if (child == 0) _exit(Measure(autoRedraw));
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
