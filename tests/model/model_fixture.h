#pragma once
// A world for the object model's tests: a test control that implements MenuControl on a
// real tagged window and counts what the model asks of it, a test image list answering
// "ListImages"/"ExtractIcon"/"itempicture" late-bound, calls of Add by parameter name,
// and the error reports shown since SetUp.

#include "automation/collection.h"
#include "automation/dispatch.h"
#include "automation/font.h"
#include "automation/picture.h"
#include "model/MenuControl.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "model/SideMenuItem.h"
#include "model/SideMenuItems.h"
#include "support/temp_dir.h"
#include "win32/types.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::test {

class TestControl : public plat::Object, public MenuControl {
  public:
    TestControl(); // an untagged window of its own
    ~TestControl() override;

    void CheckHeightScroll() override { ++checks; }
    void Redraw() override { ++redraws; }
    bool get_AutoRedraw() override { return autoRedraw; }
    cColorStyle get_ColorStyle() override { return colorStyle; }
    plat::Ref<plat::Object> get_ImageList() override { return imageList; }
    plat::Ref<plat::Collection> GroupCollection() override;
    plat::HWND ControlhWnd() const override { return hwnd; }

    // As xpSideMenu.Groups: a new wrapper with the control's font and fore colour.
    plat::Ref<SideMenuGroups> Groups();
    void Tag(bool on);                 // TagControl on the control's window
    void DeInit() { groups_.reset(); } // releases the group collection
    bool HasGroupCollection() const { return static_cast<bool>(groups_); }

    plat::HWND hwnd = 0;
    int checks = 0;
    int redraws = 0;
    bool autoRedraw = true;
    cColorStyle colorStyle = cXPBlue;
    plat::Ref<plat::Object> imageList;
    plat::Ref<plat::StdFont> font = plat::MakeRef<plat::StdFont>("Tahoma", 9.75);
    uint32_t foreColor = 0x123456;

  private:
    plat::Ref<plat::Collection> groups_;
};

// An image list of the host: ListImages(key or index).ExtractIcon and itempicture(key or
// index) give its pictures; unknown keys and indexes fail. With listImages off, only
// itempicture answers.
class TestImageList : public plat::Dispatchable<TestImageList> {
  public:
    plat::Ref<plat::StdPicture> Picture(const std::string& key); // added on first use
    plat::Ref<plat::Object> ListImages(const plat::Variant& Index);
    plat::Ref<plat::StdPicture> itempicture(const plat::Variant& Index);
    static const plat::DispatchTable<TestImageList>& Table();

    bool listImages = true;

  private:
    plat::Ref<plat::StdPicture> Find(const plat::Variant& index) const; // raises 35601
    std::vector<std::pair<std::string, plat::Ref<plat::StdPicture>>> pictures_;
};

// Parameters of a late-bound call by name; the others are missing.
using Named = std::vector<std::pair<std::string, plat::Variant>>;

// One error report: "number at line/procedure in object".
std::vector<std::string> Reports();

class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A control with a tagged window (the thread's last tagged control).
    plat::Ref<TestControl> NewControl();

    plat::Ref<SideMenuGroup> AddGroup(const plat::Ref<SideMenuGroups>& groups, const Named& given);
    plat::Ref<SideMenuItem> AddItem(const plat::Ref<SideMenuItems>& items, const Named& given = {});

    plat::Ref<TestControl> ctl;       // made by SetUp, tagged
    plat::Ref<SideMenuGroups> groups; // ctl->Groups()

  private:
    testsupport::TempDir dir_;
    std::vector<plat::Ref<TestControl>> controls_;
};

} // namespace tavrin::test
