/*
 * Checks how a control object is found again from its window handle or from its pointer value.
 * TagControl stores a mark on the window that does not count as a reference, and ControlFromhWnd
 * turns it back into a counted one. The lookup must therefore notice when the window or the object
 * is gone.
 */
#include "runtime/basControl.h"

#include "runtime_fixture.h"
#include "win32/property.h"
#include "win32/window.h"
#include "win32/window_proc.h"

using namespace tavrin;
using tavrin::test::RuntimeTest;

namespace {

class Control : public plat::Object {};

plat::HWND NewWindow() {
    // The static initialiser runs once, so the class is registered a single time however many
    // windows the tests create.
    static const uint16_t atom = [] {
        plat::WNDCLASSA wc;
        wc.lpfnWndProc = plat::DefWindowProcA;
        wc.lpszClassName = "TavrinTagTest";
        return plat::RegisterClassA(wc);
    }();
    EXPECT_NE(atom, 0);
    return plat::CreateWindowExA(0, "TavrinTagTest", "", 0, 0, 0, 10, 10, 0);
}

} // namespace

TEST_F(RuntimeTest, TaggedControlIsFoundWithoutTheTagKeepingItAlive) {
    plat::HWND hwnd = NewWindow();
    ASSERT_NE(hwnd, 0);
    auto ctl = plat::MakeRef<Control>();
    TagControl(hwnd, ctl.get(), true);
    EXPECT_EQ(LastControlhWnd, hwnd);
    EXPECT_EQ(ctl->RefCount(), 1u);

    plat::Ref<Control> found;
    ASSERT_TRUE(ControlFromhWnd(hwnd, found));
    EXPECT_EQ(found.get(), ctl.get());
    // One count belongs to ctl and one to found; the tag itself adds none.
    EXPECT_EQ(ctl->RefCount(), 2u);

    TagControl(hwnd, ctl.get(), false);
    EXPECT_EQ(plat::GetPropA(hwnd, kControlTagProperty), 0);
    // Starts with a filled reference, so the failed lookup has something it could wrongly clear.
    plat::Ref<Control> again = found;
    EXPECT_FALSE(ControlFromhWnd(hwnd, again));
    EXPECT_EQ(again.get(), ctl.get()); // unchanged on failure
    EXPECT_EQ(LastControlhWnd, hwnd);  // removing a tag leaves it
    plat::DestroyWindow(hwnd);
}

TEST_F(RuntimeTest, LookupFailsForNoWindowDeadWindowAndDeadControl) {
    plat::Ref<plat::Object> found;
    EXPECT_FALSE(ControlFromhWnd(0, found));

    plat::HWND hwnd = NewWindow();
    auto ctl = plat::MakeRef<Control>();
    TagControl(hwnd, ctl.get(), true);
    // The control is still alive here, so the lookup fails because of the window alone.
    plat::DestroyWindow(hwnd);
    EXPECT_FALSE(ControlFromhWnd(hwnd, found));

    // A control released while its window still carries the tag is not resurrected.
    plat::HWND other = NewWindow();
    {
        auto temp = plat::MakeRef<Control>();
        TagControl(other, temp.get(), true);
    }
    EXPECT_FALSE(ControlFromhWnd(other, found));
    EXPECT_FALSE(found);
    plat::DestroyWindow(other);
    // A failed lookup is an ordinary answer and shows no error box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RuntimeTest, ObjectFromPtrGivesACountedReference) {
    EXPECT_FALSE(ObjectFromPtr(0));
    auto ctl = plat::MakeRef<Control>();
    auto ref = ObjectFromPtr(plat::ObjPtr(ctl.get()));
    EXPECT_EQ(ref.get(), ctl.get());
    EXPECT_EQ(ctl->RefCount(), 2u);
}
