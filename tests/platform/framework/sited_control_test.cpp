// User controls inside user controls: the thumb inside a scroll bar raises its events to
// the scroll bar's own handlers; events by DISPID through an event interface.

#include "probe.h"

#include "automation/type_info.h"
#include "framework/sited_control.h"

#include <gtest/gtest.h>

namespace fwtest {
namespace {

using Rows = std::vector<std::string>;

const InterfaceInfo& ThumbEvents() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("__Thumb", Guid::Of("{6C1A2D8E-0000-4000-8000-00000000F001}"),
                        iface::DispatchOnly);
        i.Event("MouseDown", 1,
                {Param("Button", vt::Integer()).ByRef(), Param("X", vt::Single()).ByRef(),
                 Param("Y", vt::Single()).ByRef()});
        i.Event("MouseUp", 2);
        return i;
    }();
    return info;
}

// Passes its presses on as its own MouseDown(Button, X, Y) event, raised by DISPID.
class Thumb : public Probe {
  public:
    float seenY = 0;
    Thumb() { SetDesignSize(16, 40); }
    const InterfaceInfo* EventInterface() const override { return &ThumbEvents(); }
    void UserControl_MouseDown(int16_t& Button, int16_t&, float& X, float& Y) override {
        RaiseEvent(1, Button, X, Y);
        seenY = Y; // what the container's handler left there
    }
    void UserControl_MouseUp(int16_t&, int16_t&, float&, float&) override { RaiseEvent("MouseUp"); }
};

class Bar : public Probe {
  public:
    SitedControl<Thumb> VScrollBar1{*this, "VScrollBar1"};
    Rows events;
    std::string ambient;

    Bar() {
        SetDesignSize(17, 200);
        VScrollBar1.SetDesignPlace(1, 17);
        VScrollBar1.On("MouseDown", &Bar::VScrollBar1_MouseDown);
        VScrollBar1.On("mouseup", &Bar::VScrollBar1_MouseUp);
    }
    void UserControl_InitProperties() override {
        Probe::UserControl_InitProperties();
        ambient = VScrollBar1->Ambient().UserMode() ? "run" : "design";
    }
    void VScrollBar1_MouseDown(int16_t& Button, float& X, float& Y) {
        events.push_back(Row("VScrollBar1_MouseDown %.0f %g %g", Button, X, Y));
        Y = 99;
    }
    void VScrollBar1_MouseUp() { events.push_back("VScrollBar1_MouseUp"); }
};

class SitedControlTest : public FrameworkTest {};

TEST_F(SitedControlTest, ChildEventsReachTheParentsHandlersWithArgumentsReadBack) {
    auto bar = MakeRef<Bar>();
    HostForm().AddControl(bar, "VS")->Move(200, 10);
    Thumb& thumb = *bar->VScrollBar1;
    EXPECT_EQ(GetParent(thumb.hWnd()), bar->hWnd());
    EXPECT_FLOAT_EQ(bar->VScrollBar1.Extender().Top(), 17);
    MoveTo(203, 30); // (2, 3) in the thumb
    Press();
    Release();
    EXPECT_EQ(bar->events, (Rows{"VScrollBar1_MouseDown 1 2 3", "VScrollBar1_MouseUp"}));
    EXPECT_FLOAT_EQ(thumb.seenY, 99);
    EXPECT_EQ(bar->ambient, "run");
}

TEST_F(SitedControlTest, ChildSeesItsContainersParentAndAmbientAndGoesWithIt) {
    auto bar = MakeRef<Bar>();
    auto designer = MakeRef<Form>();
    designer->SetAmbientUserMode(false);
    Ref<ControlSite> site = designer->AddControl(bar, "VS");
    EXPECT_EQ(bar->ambient, "design");
    Thumb& thumb = *bar->VScrollBar1;
    Ref<Object> parent = thumb.Parent();
    EXPECT_EQ(parent.get(), bar->UserControlObject().get());
    Ref<Thumb> keep = bar->VScrollBar1.Object();
    designer->RemoveControl(*site);
    EXPECT_EQ(keep->own, (Rows{"ReadProperties", "Resize 16 x 40", "Terminate"}));
    EXPECT_FALSE(bar->VScrollBar1.Loaded());
    EXPECT_THROW(bar->VScrollBar1->hWnd(), VbError);
}

TEST_F(SitedControlTest, HostHandlersMayUseTheEventsDispId) {
    auto thumb = MakeRef<Thumb>();
    Ref<ControlSite> site = HostForm().AddControl(thumb, "T");
    Rows got;
    site->Events().On(DispId(1), [&](Args& a) {
        got.push_back("dispid 1 " + CStr(a[0]));
        a[2] = Variant(7.5f);
    });
    site->Events().On(DispId(2), [&](Args&) { got.push_back("dispid 2"); });
    int16_t button = 4;
    float x = 1, y = 2;
    thumb->RaiseEvent("mousedown", button, x, y); // by name: the DISPID is looked up
    EXPECT_FLOAT_EQ(y, 7.5f);
    thumb->RaiseEvent(2);
    EXPECT_EQ(got, (Rows{"dispid 1 4", "dispid 2"}));
    EXPECT_THROW(thumb->RaiseEvent(3), VbError); // no such event
}

} // namespace
} // namespace fwtest
