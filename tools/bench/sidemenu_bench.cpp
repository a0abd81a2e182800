// Drawing speed of the side menu, measured in one run and printed as ratios to the floor:
// filling the default-size control's surface (258 x 364) with a colour once.
//   Redraw/6    a full repaint of the default-size menu with 4 groups of 5 items (icons
//               and text); the target is at most 9 fills (3 x three surface fills)
//   Redraw/100  the same with 100 groups: the groups below the view cost next to nothing
//   DrawGroup   one header
//   CheckHeightScroll   the layout pass with every body height cached
#include "automation/dispatch.h"
#include "framework/form.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "model/SideMenuItems.h"
#include "resources/artwork.h"
#include "sidemenu/xpSideMenu.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace tavrin;
using plat::Ref;
using plat::Variant;

struct World {
    Ref<plat::Form> form = plat::MakeRef<plat::Form>();
    std::map<int, Ref<xpSideMenu>> menus;

    World() {
        form->Move(0, 0, 600 * 15, 600 * 15);
        form->Show();
    }
    ~World() {
        menus.clear();
        form->Unload();
    }
    // A default-size menu with `groups` groups of 5 items each (icons and text); 4 of them
    // for the small menu.
    xpSideMenu& Menu(int groups) {
        Ref<xpSideMenu>& menu = menus[groups];
        if (menu) return *menu;
        menu = plat::MakeRef<xpSideMenu>();
        form->AddControl(menu, "Menu" + std::to_string(groups));
        menu->put_AutoRedraw(false);
        plat::Dispatch list(Ref<plat::Object>(menu->get_Groups()));
        const Variant m = Variant::Missing();
        Variant icon(ArtworkPicture("TavrinAbout.Image2"));
        for (int g = 1; g <= groups; ++g) {
            Ref<plat::Object> group = plat::CObj(list.Call("Add", {Variant("Group " + std::to_string(g)), m, icon}));
            plat::Dispatch items(Ref<plat::Object>(plat::RefCast<SideMenuGroup>(group)->get_Items()));
            for (int i = 1; i <= 5; ++i) items.Call("Add", {Variant("Item " + std::to_string(i)), m, icon});
        }
        menu->CheckHeightScroll();
        return *menu;
    }
};

// Made on first use and ended before the thread's window state goes at exit.
std::optional<World> world;
World& TheWorld() {
    if (!world) world.emplace();
    return *world;
}

void Fill(benchmark::State& state) {
    xpSideMenu& menu = TheWorld().Menu(4);
    for (auto _ : state) menu.BoxFilled(0, 0, 257, 363, 0xE39976);
}
void Redraw(benchmark::State& state) {
    xpSideMenu& menu = TheWorld().Menu(int(state.range(0)));
    for (auto _ : state) menu.Redraw();
}
void DrawGroup(benchmark::State& state) {
    xpSideMenu& menu = TheWorld().Menu(4);
    for (auto _ : state) menu.DrawGroup(1, 12, 19, 242, 44);
}
void CheckHeightScroll(benchmark::State& state) {
    xpSideMenu& menu = TheWorld().Menu(4);
    for (auto _ : state) menu.CheckHeightScroll();
}

BENCHMARK(Fill);
BENCHMARK(Redraw)->Arg(4)->Arg(100);
BENCHMARK(DrawGroup);
BENCHMARK(CheckHeightScroll);

// Keeps every result and prints the ratios to the fill after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Single runs by their name; with repetitions, the median of each.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double floor = times_["Fill"];
        if (floor <= 0) return;
        std::printf("\nRatios to one surface fill:\n");
        for (const auto& [name, time] : times_) std::printf("  %-22s %8.2f\n", name.c_str(), time / floor);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    world.reset();
    return 0;
}
