// The demo runs against a freshly registered library and leaves screenshots of correct
// menus, so that it keeps working as the control grows, and in the looks a user of a task
// pane expects: scheme-coloured header ramps, the special group's caption white and bold,
// and drawn icons.

#include "script_runner.h"

#include "gdi/picture_decode.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

#ifdef TAVRIN_LIBRARY

using hosttest::Describe;
using hosttest::RunResult;
using hosttest::ScriptRunner;

namespace {

// Every channel within 3 of the expected colour's: a ramp's ends may round by one or two.
bool Near(uint32_t colour, uint32_t expected) {
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(int(colour >> shift & 0xFF) - int(expected >> shift & 0xFF)) > 3)
            return false;
    return true;
}

struct Area {
    int32_t left, top, right, bottom; // right and bottom excluded
};

// How many pixels of the area have the colour.
int Count(const plat::StdPicture& shot, Area a, uint32_t colour) {
    int n = 0;
    for (int32_t y = a.top; y < a.bottom; ++y)
        for (int32_t x = a.left; x < a.right; ++x)
            n += shot.Pixel(x, y) == colour;
    return n;
}

// How many 2 x 2 squares of the area are all of the colour: a bold caption's strokes are two
// pixels wide, a regular one's one pixel.
int Squares(const plat::StdPicture& shot, Area a, uint32_t colour) {
    int n = 0;
    for (int32_t y = a.top; y + 1 < a.bottom; ++y)
        for (int32_t x = a.left; x + 1 < a.right; ++x)
            n += shot.Pixel(x, y) == colour && shot.Pixel(x + 1, y) == colour &&
                 shot.Pixel(x, y + 1) == colour && shot.Pixel(x + 1, y + 1) == colour;
    return n;
}

size_t Colours(const plat::StdPicture& shot, Area a) {
    std::set<uint32_t> seen;
    for (int32_t y = a.top; y < a.bottom; ++y)
        for (int32_t x = a.left; x < a.right; ++x)
            seen.insert(shot.Pixel(x, y));
    return seen.size();
}

} // namespace

class HostDemo : public ::testing::Test {
  protected:
    void SetUp() override {
        RunResult r = runner_.Run({"--register", TAVRIN_LIBRARY});
        ASSERT_EQ(r.status, 0) << Describe(r);
    }
    ScriptRunner runner_;
};

TEST_F(HostDemo, RunsAndWritesItsScreenshots) {
    RunResult r = runner_.Run({TAVRIN_DEMO_SCRIPT, runner_.Dir().path(), TAVRIN_DEMO_ICONS});
    ASSERT_EQ(r.status, 0) << Describe(r);
    EXPECT_EQ(r.err, "") << "the demo shows no error reports";
    for (const char* name :
         {"menus.png", "menu-blue.png", "menu-silver.png", "menu-olive.png", "loaded-olive.png",
          "interaction.png", "scrollbar.png", "scrolled.png"})
        EXPECT_NE(r.out.find(runner_.Dir() / name), std::string::npos) << name << "\n" << r.out;
    EXPECT_NE(r.out.find("GroupCollapse(2,\"files\",false)"), std::string::npos) << r.out;

    // The three menus side by side, each in its scheme's background, with the hosted
    // child control's white area in its "Preview" group.
    hosttest::ExpectPixels(runner_.Dir() / "menus.png", 814, 580,
                           {{15, 550, 0xE39976, "blue background"},
                            {283, 550, 0xD3C7C3, "silver background"},
                            {551, 550, 0x9FCFBE, "olive background"},
                            {130, 375, 0xFFFFFF, "hosted control"}});

    // Each menu is 268 pixels right of the one before. Its special header ("System Tasks")
    // spans rows 29 to 53 and columns 22 to 251, the normal header of "File and Folder
    // Tasks" rows 145 to 169; the header icon is drawn at (25, 34), the icon of "Make a new
    // folder" at (37, 178).
    struct Scheme {
        const char* name;
        uint32_t specialFrom, specialTo, normalTo, caption, itemBack;
    };
    const Scheme schemes[] = {
        {"blue", 0xB24801, 0xBC5215, 0xF0D2C5, 0xC65D21, 0xF7DFD6},
        {"silver", 0x927777, 0xC7B6B4, 0xE0D7D6, 0x4F3D3D, 0xF5F1F0},
        {"olive", 0x68A38A, 0x74AC93, 0xC0E6E0, 0x2D6656, 0xECF6F6},
    };
    plat::Ref<plat::StdPicture> shot = plat::LoadPicture(runner_.Dir() / "menus.png");
    for (size_t i = 0; i < std::size(schemes); ++i) {
        const Scheme& s = schemes[i];
        SCOPED_TRACE(s.name);
        const int32_t o = int32_t(268 * i);
        EXPECT_PRED2(Near, shot->Pixel(24 + o, 31), s.specialFrom) << "special ramp, left end";
        EXPECT_PRED2(Near, shot->Pixel(250 + o, 31), s.specialTo) << "special ramp, right end";
        EXPECT_PRED2(Near, shot->Pixel(250 + o, 150), s.normalTo) << "normal ramp, right end";

        const Area special{42 + o, 29, 200 + o, 54};
        EXPECT_GE(Count(*shot, special, 0xFFFFFF), 100) << "the special caption is white";
        EXPECT_GE(Squares(*shot, special, 0xFFFFFF), 20) << "the special caption is bold";
        const Area normal{42 + o, 145, 200 + o, 170};
        EXPECT_GE(Count(*shot, normal, s.caption), 100) << "the normal caption's colour";

        const Area headerIcon{25 + o, 34, 41 + o, 50};
        const Area itemIcon{37 + o, 178, 53 + o, 194};
        EXPECT_GE(Colours(*shot, headerIcon), 5u) << "the header icon is a drawing";
        EXPECT_GE(Colours(*shot, itemIcon), 5u) << "the item icon is a drawing";
        EXPECT_PRED2(Near, shot->Pixel(25 + o, 34), s.specialFrom)
            << "the header shows around its icon";
        EXPECT_EQ(shot->Pixel(37 + o, 178), s.itemBack) << "the group shows around the item icon";
    }
}

TEST_F(HostDemo, SaysWhichIconIsMissing) {
    RunResult r = runner_.Run({TAVRIN_DEMO_SCRIPT, runner_.Dir().path(), runner_.Dir() / "none"});
    EXPECT_NE(r.status, 0) << Describe(r);
    EXPECT_NE(r.err.find("none/computer.ico cannot be loaded"), std::string::npos) << Describe(r);
    r = runner_.Run({TAVRIN_DEMO_SCRIPT, runner_.Dir().path()});
    EXPECT_NE(r.status, 0) << Describe(r);
    EXPECT_NE(r.err.find("needs the folder of its icons"), std::string::npos) << Describe(r);
}

#endif
