// Picture boxes, labels, images, timers and control arrays inside a user control.

#include "probe.h"

#include "framework/control_array.h"
#include "framework/image.h"
#include "framework/label.h"
#include "framework/picture_box.h"
#include "framework/timer.h"
#include "gdi/compose.h"
#include "gdi/font_spec.h"
#include "gdi/text.h"
#include "win32/clock.h"

#include <gtest/gtest.h>

namespace fwtest {
namespace {

class Holder : public Probe {
  public:
    PictureBox pic{*this, "pic"};
    Label lbl{*this, "lbl"};
    Image img{*this, "img"};
    Timer Timer1{*this, "Timer1"};
    ControlArray<PictureBox> picGroups{*this, "picGroups", 1};
    ControlArray<PictureBox> picItems{*this, "picItems", 1};
    ControlArray<Image> arrows{*this, "arrows", 0, 2};
    int ticks = 0;

    Holder() {
        SetDesignSize(200, 150);
        Timer1.On("Timer", &Holder::Timer1_Timer);
        picItems(1).SetContainer(&picGroups(1)); // the design element lives in picGroups(1)
    }
    void InitializeComponent() override {
        picGroups(1).Move(0, 0, 100, 80);
        picGroups(1).SetBackColor(0x00FF00);
        picItems(1).Move(0, 0, 100, 40);
        Timer1.SetEnabled(false);
    }
    void Timer1_Timer() { ++ticks; }
};

class ChildControlsTest : public FrameworkTest {
  protected:
    Ref<Holder> SiteHolder() {
        auto holder = MakeRef<Holder>();
        HostForm().AddControl(holder, "Holder1");
        return holder;
    }
};

TEST_F(ChildControlsTest, PictureBoxKeepsFractionalPlacesAndItsBorderTakesClientArea) {
    Ref<Holder> h = SiteHolder();
    h->pic.Move(10, 12.5f, 30.75f, 20);
    EXPECT_FLOAT_EQ(h->pic.Top(), 12.5f);
    EXPECT_FLOAT_EQ(h->pic.Width(), 30.75f);
    RECT r;
    GetWindowPlacementRect(h->pic.hWnd(), &r);
    EXPECT_EQ(r, (RECT{10, 12, 41, 32}));     // the window takes them rounded half to even
    EXPECT_FLOAT_EQ(h->pic.ScaleWidth(), 29); // fixed single border: one pixel each side
    h->pic.SetBorderStyle(0);
    EXPECT_FLOAT_EQ(h->pic.ScaleWidth(), 31);
    EXPECT_FLOAT_EQ(h->pic.ScaleHeight(), 20);
    EXPECT_THROW(h->pic.SetBorderStyle(2), VbError);
}

TEST_F(ChildControlsTest, PictureBoxImageShowsWhatWasDrawnAlsoWhileHidden) {
    Ref<Holder> h = SiteHolder();
    PictureBox& p = h->pic;
    p.SetBorderStyle(0);
    p.Move(0, 0, 6, 4);
    p.SetVisible(false);
    p.SetBackColor(0xFFFFFF);
    p.BoxFilled(1, 1, 2, 2, 0x0000FF);
    p.PSet(5, 3, 0x00FF00);
    Ref<StdPicture> image = p.Image();
    ASSERT_EQ(image->Width(), 6);
    EXPECT_EQ(image->Pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(image->Pixel(2, 2), 0x0000FFu); // filled box: corners included
    EXPECT_EQ(image->Pixel(5, 3), 0x00FF00u);
    EXPECT_EQ(p.Point(1, 1), 0x0000FFu);
    p.Cls();
    EXPECT_EQ(p.Image()->Pixel(2, 2), 0xFFFFFFu);
}

TEST_F(ChildControlsTest, AutoSizedLabelIsOneLineOfItsCaptionHigh) {
    Ref<Holder> h = SiteHolder();
    auto font = MakeRef<StdFont>("Tahoma", 9.75);
    h->lbl.SetFont(font);
    h->lbl.SetAutoSize(true);
    h->lbl.SetCaption("Gruppe");
    FontSpec spec = FontSpecOf(*font);
    EXPECT_FLOAT_EQ(h->lbl.Height(), float(GetTextMetrics(spec).height));
    EXPECT_FLOAT_EQ(h->lbl.Width(), float(TextWidth(spec, "Gruppe")));
    EXPECT_GT(h->lbl.Width(), 0);
    // Another font: the label follows; without AutoSize it keeps its size.
    h->lbl.SetFont(MakeRef<StdFont>("Tahoma", 8.0));
    EXPECT_FLOAT_EQ(h->lbl.Height(), float(GetTextMetrics(FontSpecOf(StdFont())).height));
    h->lbl.SetAutoSize(false);
    h->lbl.SetCaption("a much longer caption than before");
    EXPECT_FLOAT_EQ(h->lbl.Width(), float(TextWidth(FontSpecOf(StdFont()), "Gruppe")));
}

TEST_F(ChildControlsTest, ImageTakesThePictureSize) {
    Ref<Holder> h = SiteHolder();
    h->img.Move(5, 5, 50, 50);
    h->img.SetPicture(MakeRef<StdPicture>(PictureType::Bitmap, 19, 38, 0x123456));
    EXPECT_FLOAT_EQ(h->img.Width(), 19);
    EXPECT_FLOAT_EQ(h->img.Height(), 38);
    h->img.SetPicture(nullptr); // the empty picture: the size stays
    EXPECT_EQ(h->img.Picture()->Type(), PictureType::None);
    EXPECT_FLOAT_EQ(h->img.Height(), 38);
}

TEST_F(ChildControlsTest, HiddenImagePaintsWhenShownWithTheBackgroundBeneathItThen) {
    Ref<Holder> h = SiteHolder();
    h->img.Move(5, 5, 2, 1);
    h->img.SetVisible(false);
    auto picture = MakeRef<StdPicture>(PictureType::Bitmap, 2, 1, 0x0000FF);
    picture->Alpha() = {255, 0}; // the right pixel shows the container
    h->img.SetPicture(picture);
    h->BoxFilled(0, 0, 20, 20, 0x00FF00); // the container changes while the image is hidden
    h->img.SetVisible(true);
    const Surface shown = ComposeWindow(h->img.Window());
    ASSERT_EQ(shown.Width(), 2);
    EXPECT_EQ(shown.At(0, 0), 0x0000FFu);
    EXPECT_EQ(shown.At(1, 0), 0x00FF00u);

    // Hidden again, a new picture: shown, it is the new one.
    h->img.SetVisible(false);
    h->img.SetPicture(MakeRef<StdPicture>(PictureType::Bitmap, 2, 1, 0xFF0000));
    h->img.SetVisible(true);
    EXPECT_EQ(ComposeWindow(h->img.Window()).At(1, 0), 0xFF0000u);
}

TEST_F(ChildControlsTest, TimerTicksOnlyWhileEnabledWithAnInterval) {
    Ref<Holder> h = SiteHolder();
    VirtualClock* clock = CurrentVirtualClock();
    ASSERT_NE(clock, nullptr);
    h->Timer1.SetInterval(10);
    clock->Advance(50);
    EXPECT_EQ(h->ticks, 0); // disabled at design
    h->Timer1.SetEnabled(true);
    clock->Advance(35);
    EXPECT_EQ(h->ticks, 3);
    h->Timer1.SetInterval(0);
    clock->Advance(100);
    EXPECT_EQ(h->ticks, 3);
    h->Timer1.SetInterval(1);
    clock->Advance(5);
    EXPECT_EQ(h->ticks, 8);
    DoEvents(); // ticks also come from pumping once they are due
    EXPECT_THROW(h->Timer1.SetInterval(70000), VbError);
}

TEST_F(ChildControlsTest, ControlArrayElementIsCreatedHiddenWithTheDesignPropertiesAndUnloaded) {
    Ref<Holder> h = SiteHolder();
    EXPECT_EQ(h->picGroups.UBound(), 1);
    h->picGroups.Load(2);
    h->picItems.Load(2);
    EXPECT_EQ(h->picGroups.UBound(), 2);
    PictureBox& g2 = h->picGroups(2);
    EXPECT_FALSE(g2.Visible());
    EXPECT_FALSE(IsWindowVisible(g2.hWnd()));
    EXPECT_EQ(g2.BackColor(), 0x00FF00u);
    EXPECT_FLOAT_EQ(g2.Width(), 100);
    // The new item window lives where its design element lives, until it is moved.
    EXPECT_EQ(GetParent(h->picItems(2).hWnd()), h->picGroups(1).hWnd());
    EXPECT_EQ(SetParent(h->picItems(2).hWnd(), g2.hWnd()), h->picGroups(1).hWnd());

    HWND gone = g2.hWnd();
    h->picItems.Unload(2);
    h->picGroups.Unload(2);
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(h->picGroups.UBound(), 1);

    struct Case {
        std::function<void()> action;
        int32_t error;
    };
    const Case cases[] = {
        {[&] { h->picGroups(2); }, err::ArrayElementMissing},
        {[&] { h->picGroups.Unload(5); }, err::ArrayElementMissing},
        {[&] { h->picGroups.Load(1); }, err::AlreadyLoaded},
        {[&] { h->picGroups.Unload(1); }, err::CannotUnloadDesignElement},
        {[&] { h->arrows.Unload(2); }, err::CannotUnloadDesignElement},
        {[&] { h->picGroups.Load(-1); }, err::ArrayElementMissing},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "no error, expected " << c.error;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

TEST_F(ChildControlsTest, ElementMayBeUnloadedByItsOwnClick) {
    Ref<Holder> h = SiteHolder();
    h->picGroups.Load(2);
    h->picGroups(2).Move(120, 0, 20, 20);
    h->picGroups(2).SetVisible(true);
    h->picGroups.On("Click", BindCallable<int16_t&>([&](int16_t& Index) {
                        if (Index == 2) h->picGroups.Unload(2);
                    }));
    InjectMouseMove(125, 5);
    InjectMouseDown(MouseButton::Left);
    InjectMouseUp(MouseButton::Left);
    DoEvents();
    EXPECT_FALSE(h->picGroups.Exists(2));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ChildControlsTest, UnloadingTheContainerDropsRunTimeElementsAndResetsTheDesignOnes) {
    auto h = MakeRef<Holder>();
    Ref<ControlSite> site = HostForm().AddControl(h, "Holder1");
    h->picGroups.Load(3);
    h->pic.SetTag("run time");
    HostForm().RemoveControl(*site);
    EXPECT_FALSE(h->picGroups.Exists(3));
    EXPECT_TRUE(h->picGroups.Exists(1));
    EXPECT_EQ(h->picGroups(1).hWnd(), 0);
    EXPECT_EQ(h->pic.Tag(), "");
    EXPECT_EQ(h->picGroups(1).BackColor(), 0x8000000Fu);
}

} // namespace
} // namespace fwtest
