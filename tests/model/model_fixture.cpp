/*
 * Supplies the object model's tests with a control on a real window, a late-bound image list and
 * calls of Add that name their arguments. SetUp makes one tagged control and a wrapper over its
 * groups. AddGroup and AddItem turn name/value pairs into a positional list, using the interface's
 * own parameter order, and go through Dispatch like a late-bound caller. Error boxes are read back
 * from the recorded message boxes. SilentError, ExpandByClick and those records outlive a test, so
 * they are reset around each one.
 */
#include "model_fixture.h"

#include "automation/marshal.h"
#include "framework/msg_box.h"
#include "runtime/basControl.h"
#include "runtime/basError.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <cstdlib>
#include <sstream>

namespace tavrin::test {

namespace {

constexpr const char* kWindowClass = "TavrinModelTest";

plat::Args NamedArgs(const plat::InterfaceInfo& info, const std::string& member,
                     const Named& given) {
    const plat::MemberInfo* row = info.Find(member, plat::InvokeKind::Method);
    EXPECT_NE(row, nullptr) << member;
    // Each place starts as Missing, so a parameter that is not given counts as absent. With
    // parameters A, B and C and only B given, the list is Missing, value, Missing. A name given
    // twice keeps its last value.
    plat::Args args(row->params.size(), plat::Variant::Missing());
    for (const auto& [name, value] : given) {
        size_t i = 0;
        while (i < row->params.size() && row->params[i].name != name)
            ++i;
        EXPECT_LT(i, row->params.size()) << "no parameter " << name;
        // EXPECT_LT records a failure but goes on, so the index is tested again before the write;
        // the value of an unknown name is dropped.
        if (i < row->params.size()) args[i] = value;
    }
    return args;
}

// "Line/Procedure: 160/Add" and its neighbours, from the six-line report.
std::string ReportLine(const std::string& text, const std::string& head) {
    // Takes the text between the head and the next carriage return. Without a carriage return the
    // count is huge and substr stops at the end of the text.
    const size_t at = text.find(head);
    if (at == std::string::npos) return "?";
    const size_t from = at + head.size();
    return text.substr(from, text.find('\r', from) - from);
}

} // namespace

TestControl::TestControl() {
    // A window class name can be registered only once, so the first control does it and later ones
    // reuse the class.
    static const uint16_t atom = [] {
        plat::WNDCLASSA wc;
        wc.lpfnWndProc = plat::DefWindowProcA;
        wc.lpszClassName = kWindowClass;
        return plat::RegisterClassA(wc);
    }();
    EXPECT_NE(atom, 0);
    hwnd = plat::CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 100, 100, 0);
}

TestControl::~TestControl() {
    // The tag ties the window to this object, so it comes off first, while the handle is still
    // valid.
    TagControl(hwnd, this, false);
    plat::DestroyWindow(hwnd);
}

// Made on first request and then shared by later callers. After DeInit the next call starts a new,
// empty collection.
plat::Ref<plat::Collection> TestControl::GroupCollection() {
    if (!groups_) groups_ = plat::MakeRef<plat::Collection>();
    return groups_;
}

plat::Ref<SideMenuGroups> TestControl::Groups() {
    auto wrapper = plat::MakeRef<SideMenuGroups>();
    wrapper->Init(font, foreColor, *this);
    return wrapper;
}

void TestControl::Tag(bool on) {
    TagControl(hwnd, this, on);
}

plat::Ref<plat::StdPicture> TestImageList::Picture(const std::string& key) {
    // Pictures stay in the order of their first request, which fixes their index: the first key
    // asked for is 1, the second 2. Keys must match in case.
    for (const auto& [k, picture] : pictures_)
        if (k == key) return picture;
    pictures_.emplace_back(key, plat::MakeRef<plat::StdPicture>(plat::PictureType::Icon, 16, 16));
    return pictures_.back().second;
}

// A text is always taken as a key, even "2"; other values are converted to a position counted from
// 1, so 2 gives pictures_[1].
plat::Ref<plat::StdPicture> TestImageList::Find(const plat::Variant& index) const {
    if (index.IsString()) {
        for (const auto& [k, picture] : pictures_)
            if (k == index.AsString()) return picture;
    } else {
        const int32_t i = plat::CLng(index);
        if (i >= 1 && i <= static_cast<int32_t>(pictures_.size()))
            return pictures_[size_t(i - 1)].second;
    }
    // Both branches arrive here when nothing matched. Raise does not return, so no value follows.
    plat::Raise(35601, "Element not found");
}

plat::Ref<plat::Object> TestImageList::ListImages(const plat::Variant& Index) {
    // The name stays in the dispatch table, but the caller gets the same error as from an object
    // without this member.
    if (!listImages) plat::Raise(plat::err::MemberNotFound);
    // The list image: an object whose ExtractIcon gives the picture.
    class ListImage : public plat::Dispatchable<ListImage> {
      public:
        explicit ListImage(plat::Ref<plat::StdPicture> p) : picture(std::move(p)) {}
        plat::Ref<plat::StdPicture> ExtractIcon() { return picture; }
        static const plat::DispatchTable<ListImage>& Table() {
            static const plat::InterfaceInfo info =
                plat::InterfaceInfo("ListImage",
                                    plat::Guid::Of("0C5B9A61-6D1E-4C2B-9F0A-3E0D4A1B7C21"),
                                    plat::iface::DispatchOnly)
                    .Method("ExtractIcon", 1, plat::TypeDesc::Picture());
            static const plat::DispatchTable<ListImage> table =
                plat::Bind<ListImage>(info).Method("ExtractIcon", &ListImage::ExtractIcon);
            return table;
        }
        plat::Ref<plat::StdPicture> picture;
    };
    // The lookup happens here, so an unknown key fails in ListImages and not later in ExtractIcon.
    return plat::MakeRef<ListImage>(Find(Index));
}

plat::Ref<plat::StdPicture> TestImageList::itempicture(const plat::Variant& Index) {
    return Find(Index);
}

const plat::DispatchTable<TestImageList>& TestImageList::Table() {
    static const plat::InterfaceInfo info =
        plat::InterfaceInfo("TestImageList", plat::Guid::Of("5E2F7B90-1C3D-4A8E-B6F4-92D0C7A1E354"),
                            plat::iface::DispatchOnly)
            .Method("ListImages", 1, plat::TypeDesc::AnyObject(),
                    {plat::Param("Index", plat::vt::Variant())})
            .Method("itempicture", 2, plat::TypeDesc::Picture(),
                    {plat::Param("Index", plat::vt::Variant())});
    static const plat::DispatchTable<TestImageList> table =
        plat::Bind<TestImageList>(info)
            .Method("ListImages", &TestImageList::ListImages)
            .Method("itempicture", &TestImageList::itempicture);
    return table;
}

std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (const auto& box : plat::MsgBoxRecords()) {
        if (box.title != "Error") continue;
        std::string module = ReportLine(box.text, "Module: ");
        // The object is what follows the first space of the module text. Without a space, npos + 1
        // wraps to 0 and the whole text is kept, as with the "?" of an absent line.
        out.push_back(ReportLine(box.text, "Error no.: ") + " at " +
                      ReportLine(box.text, "Line/Procedure: ") + " in " +
                      module.substr(module.find(' ') + 1));
    }
    return out;
}

void ModelTest::SetUp() {
    // The file lies in the temporary directory of this fixture; the final 1 replaces the value set
    // by the test before.
    setenv("TAVRIN_REGISTRY", (dir_ / "registry.txt").c_str(), 1);
    plat::ClearMsgBoxRecords();
    SilentError = 0;
    ExpandByClick = false;
    ctl = NewControl();
    groups = ctl->Groups();
}

void ModelTest::TearDown() {
    SilentError = 0;
    ExpandByClick = false;
    groups.reset();
    ctl.reset();
    // controls_ still holds each control here, so DeInit has a live object to work on. Clearing
    // the list alone would leave controls alive through their own groups.
    for (auto& control : controls_)
        control->DeInit(); // breaks the group-control cycles
    controls_.clear();
}

plat::Ref<TestControl> ModelTest::NewControl() {
    auto control = plat::MakeRef<TestControl>();
    control->Tag(true);
    // Keeps the control alive until TearDown even if the test drops its reference.
    controls_.push_back(control);
    return control;
}

plat::Ref<SideMenuGroup> ModelTest::AddGroup(const plat::Ref<SideMenuGroups>& wrapper,
                                             const Named& given) {
    plat::Args args = NamedArgs(SideMenuGroupsInterface(), "Add", given);
    return plat::ObjectAs<SideMenuGroup>(plat::Dispatch(wrapper).Call("Add", args));
}

plat::Ref<SideMenuItem> ModelTest::AddItem(const plat::Ref<SideMenuItems>& items,
                                           const Named& given) {
    // With nothing given, each argument of Add is passed as Missing.
    plat::Args args = NamedArgs(SideMenuItemsInterface(), "Add", given);
    return plat::ObjectAs<SideMenuItem>(plat::Dispatch(items).Call("Add", args));
}

} // namespace tavrin::test
