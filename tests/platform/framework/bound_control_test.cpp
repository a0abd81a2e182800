// A user control with a type-library interface, as the library's controls are written:
// created by ProgID, its members late-bound through its site, its events raised by DISPID.

#include "probe.h"

#include "automation/class_factory.h"
#include "automation/dispatch.h"
#include "automation/type_info.h"

#include <gtest/gtest.h>

namespace fwtest {
namespace {

const InterfaceInfo& GaugeInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("_Gauge", Guid::Of("{6C1A2D8E-0000-4000-8000-00000000F003}"), iface::Dual);
        i.Property("Max", 0x68030000, vt::Long());
        i.Method("Bump", 0x60030001);
        return i;
    }();
    return info;
}

const InterfaceInfo& GaugeEvents() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("__Gauge", Guid::Of("{6C1A2D8E-0000-4000-8000-00000000F004}"),
                        iface::DispatchOnly);
        i.Event("Change", 1, {Param("Value", vt::Long()).ByRef()});
        return i;
    }();
    return info;
}

class Gauge : public Dispatchable<Gauge, UserControl> {
  public:
    int32_t max = 100;
    static const DispatchTable<Gauge>& Table() {
        static const DispatchTable<Gauge> table = Bind<Gauge>(GaugeInterface())
                                                      .Get("Max", &Gauge::get_Max)
                                                      .Put("Max", &Gauge::put_Max)
                                                      .Method("Bump", &Gauge::Bump);
        return table;
    }
    const InterfaceInfo* EventInterface() const override { return &GaugeEvents(); }

    int32_t get_Max() { return max; }
    void put_Max(int32_t v) {
        max = v;
        PropertyChanged("Max");
    }
    void Bump() {
        int32_t value = max;
        RaiseEvent("Change", value);
        max = value;
    }
};

class BoundControlTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterClass("FrameworkTest.Gauge", Guid::Of("{6C1A2D8E-0000-4000-8000-00000000F005}"),
                      [] { return Ref<Object>(MakeRef<Gauge>()); });
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        UnregisterClass("FrameworkTest.Gauge");
    }
};

TEST_F(BoundControlTest, HostReachesControlAndExtenderMembersByNameThroughTheSite) {
    Ref<ControlSite> site = HostForm().AddControl("FrameworkTest.Gauge", "Gauge1");
    site->Events().On(DispId(1), BindCallable<int32_t&>([](int32_t& Value) { Value += 1; }));
    Dispatch gauge(site);
    gauge.Put("max", Variant(int16_t(41)));
    gauge.Call("Bump");
    EXPECT_EQ(CLng(gauge.Get("Max")), 42); // the handler's change came back
    gauge.Put("Visible", Variant(false));
    EXPECT_FALSE(site->Visible());
    EXPECT_EQ(site->PropertyChanges(), std::vector<std::string>{"Max"});
    EXPECT_EQ(site->ProgId(), "FrameworkTest.Gauge");
    EXPECT_THROW(gauge.Get("NoSuchMember"), VbError);
    EXPECT_THROW(HostForm().AddControl("FrameworkTest.Nothing", "X"), VbError);
}

} // namespace
} // namespace fwtest
