// User controls sited on a form: the order of the framework events, events raised to the
// container with by-reference arguments, property-change reports, ambient and extender
// properties, twips.

#include "probe.h"

#include "automation/error.h"
#include "framework/hosting.h"
#include "framework/twips.h"
#include "win32/messages.h"
#include "win32/window_proc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fwtest {
namespace {

using Rows = std::vector<std::string>;

class UserControlTest : public FrameworkTest {};

TEST_F(UserControlTest, NewAndStoredInstancesRunTheirEventsInOrder) {
    Rows log;
    auto fresh = MakeRef<Probe>(&log);
    Ref<ControlSite> a = HostForm().AddControl(fresh, "A");
    EXPECT_EQ(fresh->color, 5);

    PropertyBag stored;
    stored.WriteProperty("Color", int32_t(9), int16_t(5));
    auto loaded = MakeRef<Probe>(&log);
    Ref<ControlSite> b = HostForm().AddControl(loaded, "B", &stored);
    EXPECT_EQ(loaded->color, 9);
    HostForm().RemoveControl(*a);

    // The control is sized by its container after it was initialised; its design size is
    // 40 x 30 pixels.
    EXPECT_EQ(log, (Rows{"InitProperties", "Resize 40 x 30", "ReadProperties", "Resize 40 x 30",
                         "Terminate"}));
    EXPECT_EQ(a->Control(), nullptr);
    EXPECT_FALSE(IsWindow(fresh->hWnd()));
    EXPECT_TRUE(IsWindow(loaded->hWnd()));
    HostForm().Unload(); // terminates the controls left on it
    EXPECT_EQ(log.back(), "Terminate");
    EXPECT_FALSE(IsWindow(loaded->hWnd()));
}

TEST_F(UserControlTest, FailingTerminateStillReleasesEverythingAndIsReported) {
    Rows log;
    auto a = MakeRef<Probe>(&log), b = MakeRef<Probe>(&log);
    HostForm().AddControl(a, "A");
    HostForm().AddControl(b, "B");
    b->failTerminate = true; // unsited first: the last sited goes first
    try {
        HostForm().Unload();
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.description(), "Terminate failed");
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "Terminate"), 2);
    EXPECT_FALSE(IsWindow(a->hWnd()));
    EXPECT_FALSE(IsWindow(b->hWnd()));
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_FALSE(b->Sited());
}

TEST_F(UserControlTest, ExtenderMovesAndSizesTheWindowAndResizeFollows) {
    auto probe = MakeRef<Probe>();
    Ref<ControlSite> site = HostForm().AddControl(probe, "P");
    probe->own.clear();
    site->Move(10.5f, 20, 100.25f, 50);
    RECT r;
    GetWindowPlacementRect(probe->hWnd(), &r);
    EXPECT_EQ(r, (RECT{10, 20, 110, 70})); // rounded half to even
    EXPECT_FLOAT_EQ(site->Left(), 10.5f);  // the extender keeps the fractions
    EXPECT_FLOAT_EQ(site->Width(), 100.25f);
    EXPECT_EQ(probe->own, (Rows{"Resize 100 x 50"}));
    // Width and Height of the control itself are its outer size in twips.
    EXPECT_FLOAT_EQ(probe->Width(), 1500);
    probe->SetHeight(255);
    EXPECT_FLOAT_EQ(site->Height(), 17);
    EXPECT_THROW(site->SetWidth(-1), VbError);
}

TEST_F(UserControlTest, TwipsConvertUnrounded) {
    EXPECT_DOUBLE_EQ(TwipsToPixels(1000), 1000.0 / 15.0);
    EXPECT_FLOAT_EQ(UserControl::ScaleX(1000, ScaleMode::Twips, ScaleMode::Pixels),
                    float(1000.0 / 15.0));
    EXPECT_FLOAT_EQ(UserControl::ScaleY(17, ScaleMode::Pixels, ScaleMode::Twips), 255);
    EXPECT_FLOAT_EQ(UserControl::ScaleX(2540, ScaleMode::Himetric, ScaleMode::Pixels), 96);
    EXPECT_THROW(UserControl::ScaleX(1, ScaleMode::User, ScaleMode::Pixels), VbError);
}

TEST_F(UserControlTest, KeyPressHandlerSettingKeyAsciiToZeroHandsZeroBack) {
    auto probe = MakeRef<Probe>();
    Ref<ControlSite> site = HostForm().AddControl(probe, "P");
    int16_t seen = 0;
    site->Events().On("keypress", BindCallable<int16_t&>([&](int16_t& KeyAscii) {
                          seen = KeyAscii;
                          if (KeyAscii == 'x') KeyAscii = 0;
                      }));
    EXPECT_EQ(SendMessageA(probe->hWnd(), WM_CHAR, 'x', 0), 0);
    EXPECT_EQ(seen, 'x');
    EXPECT_EQ(SendMessageA(probe->hWnd(), WM_CHAR, 'y', 0), 'y');

    // Injected keys reach the focused control the same way, with the shift state.
    SetFocus(probe->hWnd());
    probe->own.clear();
    for (auto key : std::vector<std::function<void()>>{
             [] { InjectKeyDown(VK_SHIFT); }, [] { InjectKeyDown('Q'); }, [] { InjectChar('Q'); },
             [] { InjectKeyUp('Q'); }, [] { InjectKeyUp(VK_SHIFT); }}) {
        key();
        DoEvents(); // the shift state is read when the key is delivered
    }
    EXPECT_EQ(seen, 'Q');
    EXPECT_EQ(probe->own, (Rows{"KeyDown 16 1", "KeyDown 81 1", "KeyUp 81 1", "KeyUp 16 0"}));
}

TEST_F(UserControlTest, EventsReachTheHostByNameWithArgumentsReadBack) {
    auto probe = MakeRef<Probe>();
    Ref<ControlSite> site = HostForm().AddControl(probe, "P");
    std::vector<std::string> order;
    site->Events().On("GroupExpand", [&](Args& args) {
        order.push_back("GroupExpand " + CStr(args[1]));
        args[2] = Variant(true); // Cancel
    });
    site->Events().OnAny([&](std::string_view name, Args&) { order.emplace_back(name); });

    bool cancel = false;
    probe->RaiseEvent("GroupExpand", int32_t(1), std::string("Key1"), cancel);
    EXPECT_TRUE(cancel);
    probe->RaiseEvent("Click");
    EXPECT_EQ(order, (Rows{"GroupExpand Key1", "GroupExpand", "Click"}));

    // By value: a temporary is never written back, an unhandled event changes nothing.
    int16_t untouched = 3;
    probe->RaiseEvent("Other", untouched);
    EXPECT_EQ(untouched, 3);
}

// The container sees each changed name once, in the order first reported, until it clears
// them; reporting the same names again and again keeps the record as it is.
TEST_F(UserControlTest, PropertyChangesAreTheNamesChangedSinceTheContainerCleared) {
    auto probe = MakeRef<Probe>();
    Ref<ControlSite> site = HostForm().AddControl(probe, "P");
    probe->PropertyChanged("BackColor");
    probe->PropertyChanged("Font");
    probe->PropertyChanged("BackColor");
    EXPECT_EQ(site->PropertyChanges(), (Rows{"BackColor", "Font"}));
    for (int i = 0; i < 1000; ++i) probe->PropertyChanged(i % 2 ? "Value" : "backcolor");
    EXPECT_EQ(site->PropertyChanges(), (Rows{"BackColor", "Font", "Value"}));
    site->ClearPropertyChanges();
    probe->PropertyChanged("Font");
    EXPECT_EQ(site->PropertyChanges(), (Rows{"Font"}));
}

TEST_F(UserControlTest, AmbientUserModeFollowsTheContainer) {
    struct Case {
        std::optional<bool> userMode;
        const char* expect; // "true", "false" or the error number
    };
    for (Case c : {Case{true, "true"}, Case{false, "false"}, Case{std::nullopt, "398"}}) {
        auto probe = MakeRef<Probe>();
        auto designer = MakeRef<Form>();
        designer->SetAmbientUserMode(c.userMode);
        designer->AddControl(probe, "P");
        std::string got;
        try {
            got = probe->Ambient().UserMode() ? "true" : "false";
        } catch (const VbError& e) {
            got = std::to_string(e.number());
        }
        EXPECT_EQ(got, c.expect);
        designer->Unload();
    }
    // A control that is not sited has no ambient properties and no extender.
    auto loose = MakeRef<Probe>();
    EXPECT_THROW(loose->Ambient().UserMode(), VbError);
    EXPECT_THROW(loose->Extender(), VbError);
}

TEST_F(UserControlTest, ExtenderIsLateBoundAndPassesOtherNamesToTheControl) {
    auto probe = MakeRef<Probe>();
    Ref<ControlSite> site = HostForm().AddControl(probe, "Probe1");
    auto call = [&](std::string_view name, InvokeKind kind, Args args) {
        DispId id = 0;
        if (!site->GetIDOfName(name, id)) throw VbError(err::MemberNotFound);
        return site->Invoke(id, kind, args);
    };
    call("visible", InvokeKind::PropertyPut, {Variant(false)});
    EXPECT_FALSE(IsWindowVisible(probe->hWnd()));
    call("Tag", InvokeKind::PropertyPut, {Variant("true")});
    EXPECT_EQ(site->Tag(), "true");
    call("Move", InvokeKind::Method,
         {Variant(int16_t(3)), Variant::Missing(), Variant(int16_t(7))});
    EXPECT_FLOAT_EQ(site->Left(), 3);
    EXPECT_FLOAT_EQ(site->Width(), 7);
    EXPECT_EQ(CStr(call("Name", InvokeKind::PropertyGet, {})), "Probe1");
    EXPECT_EQ(CObj(call("Parent", InvokeKind::PropertyGet, {})).get(), form.get());
    EXPECT_THROW(call("NoSuchMember", InvokeKind::PropertyGet, {}), VbError);
}

TEST_F(UserControlTest, ParentFontAndTheFrameworkObjectAreReadableByName) {
    auto probe = MakeRef<Probe>();
    HostForm().SetFont(MakeRef<StdFont>("Tahoma", 9.75));
    HostForm().AddControl(probe, "P");
    auto get = [](const Ref<Object>& o, std::string_view name) {
        DispId id = 0;
        EXPECT_TRUE(o->GetIDOfName(name, id)) << name;
        Args none;
        return o->Invoke(id, InvokeKind::PropertyGet, none);
    };
    Ref<StdFont> font = CFont(get(probe->Parent(), "Font"));
    EXPECT_DOUBLE_EQ(font->SizePoints(), 9.75);
    Ref<Object> self = probe->UserControlObject();
    EXPECT_EQ(CLng(get(self, "hwnd")), probe->hWnd());
    EXPECT_FLOAT_EQ(CSng(get(self, "ScaleWidth")), 40);
    EXPECT_FLOAT_EQ(CSng(get(self, "ScaleHeight")), 30);
}

} // namespace
} // namespace fwtest
