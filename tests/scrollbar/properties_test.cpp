// xpVScroll's properties: validation, clamping, the value geometry, persistence and the
// late-bound interface the side menu uses.

#include "scrollbar_fixture.h"

#include "automation/class_factory.h"
#include "automation/dispatch.h"
#include "runtime/basError.h"
#include "runtime/typelib.h"
#include "support/modal_form.h"

namespace sbtest {
namespace {

class PropertiesTest : public ScrollBarTest {};

TEST_F(PropertiesTest, NewBarHasTheDefaults) {
    EXPECT_EQ(bar->get_Min(), 0);
    EXPECT_EQ(bar->get_Max(), 100);
    EXPECT_EQ(bar->get_Value(), 0);
    EXPECT_TRUE(bar->get_Gradient());
    EXPECT_EQ(bar->get_ColorStyle(), 0);
    EXPECT_TRUE(bar->get_ActiveScrolling());
    EXPECT_EQ(bar->get_SmallChange(), 1);
    EXPECT_EQ(bar->get_LargeChange(), 1);
    EXPECT_TRUE(bar->get_Enabled());
    EXPECT_TRUE(bar->VBtnUp1->get_En());
    EXPECT_TRUE(bar->VScrollBar1->get_En());
    // SetUp clears the records before it sites the bar, so this also covers creation, the first
    // resize and the repeated put of Max.
    EXPECT_TRUE(MsgBoxRecords().empty());
}

TEST_F(PropertiesTest, RangeViolationsShowTheBoxAndStoreNothing) {
    struct Case {
        const char* property;
        int32_t value;
        const char* text;
    } cases[] = {
        {"Min", 101, "Min darf nicht größer sein als Max!"},
        {"Max", -1, "Max darf nicht kleiner sein als Min!"},
    };
    // Both values lie just one outside the default range 0 to 100. The rows share one bar, which
    // works because a refused put leaves the range as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        ClearMsgBoxRecords();
        // Taken before the put, to show that a refused value does not resize the thumb either.
        float thumbHeight = ThumbHeight();
        if (std::string(c.property) == "Min")
            bar->put_Min(c.value);
        else
            bar->put_Max(c.value);
        ASSERT_EQ(MsgBoxRecords().size(), 1u);
        EXPECT_EQ(MsgBoxRecords()[0],
                  (MsgBoxRecord{c.text, "TavrinSideMenu", vbCritical | vbOKOnly, vbOK}));
        EXPECT_EQ(bar->get_Min(), 0);
        EXPECT_EQ(bar->get_Max(), 100);
        EXPECT_FLOAT_EQ(ThumbHeight(), thumbHeight);
        EXPECT_TRUE(site->PropertyChanges().empty());
    }
    // Raising Min to 100 also lifts Value from 0 to 100, which is why a change of Value is
    // announced after that of Min.
    bar->put_Min(100); // equal to the bound: accepted
    EXPECT_EQ(bar->get_Min(), 100);
    EXPECT_EQ(site->PropertyChanges(), (std::vector<std::string>{"Min", "Value"}));
}

TEST_F(PropertiesTest, ValueIsClampedToTheRangeWithoutEvents) {
    for (auto [put, got] : {std::pair{-5, 0}, {150, 100}, {42, 42}}) {
        bar->put_Value(put);
        EXPECT_EQ(bar->get_Value(), got) << put;
    }
    // A put from code raises neither Change nor Scroll, even when it clamps.
    EXPECT_TRUE(events.empty());
}

TEST_F(PropertiesTest, ShrinkingTheRangeBringsValueAlong) {
    bar->put_Value(80);
    bar->put_Max(50);
    EXPECT_EQ(bar->get_Value(), 50);
    // Value now equals Max, so the thumb rests on the down button: 280 pixels high at 17 + 50 =
    // 67, its bottom is at 347.
    EXPECT_FLOAT_EQ(ThumbTop() + ThumbHeight(), bar->VBtnDown1.Extender().Top());
    bar->put_Value(20);
    bar->put_Min(30);
    EXPECT_EQ(bar->get_Value(), 30);
    EXPECT_TRUE(events.empty());
}

// With Min at 0 the track is 364 - 34 = 330 pixels and the thumb takes 330 - Max of them, but at
// least 8. Max 100 leaves 230; Max 400 would leave -70, so the thumb gets 8. GetIMX is the
// remaining travel per unit, here (330 - 8) / 400 = 0.805.
TEST_F(PropertiesTest, ThumbHeightAndTravelFollowMax) {
    struct Case {
        int32_t max;
        float thumb;
        float thumbHeightField;
        double imx;
    } cases[] = {
        {100, 230, 230, 1.0},
        {400, 8, -70, 0.805},
        {322, 8, 8, 1.0}, // exactly 8
        {321, 9, 9, (364 - 34 - 9) / 321.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        bar->put_Max(c.max);
        EXPECT_FLOAT_EQ(ThumbHeight(), c.thumb);
        // The bar's own field keeps the height before the minimum is applied, hence -70 beside a
        // thumb of 8 pixels.
        EXPECT_FLOAT_EQ(bar->ThumbHeight(), c.thumbHeightField);
        EXPECT_DOUBLE_EQ(bar->GetIMX(), c.imx);
    }
}

TEST_F(PropertiesTest, ThumbIsPlacedFromValue) {
    bar->put_Max(400); // thumb 8, 0.805 pixels per unit
    // The top is 17 + Value * 0.805: 200 gives 17 + 161, and 400 gives 17 + 322 = 339, which puts
    // the thumb's bottom at 347, the top of the down button.
    struct Case {
        int32_t value;
        float top;
    } cases[] = {{0, 17}, {400, 347 - 8}, {200, 17 + 161}, {1, 17.805f}};
    for (const Case& c : cases) {
        bar->put_Value(c.value);
        EXPECT_FLOAT_EQ(ThumbTop(), c.top) << c.value;
    }
}

TEST_F(PropertiesTest, ValueReadBackFromTheThumbRoundsHalfToEven) {
    // At one pixel per unit, half a pixel of thumb position is exactly half a unit of Value.
    ASSERT_DOUBLE_EQ(bar->GetIMX(), 1.0);
    bar->put_Value(50);
    // Scroll is expected only where the rounded value differs from the one before, so the order of
    // the rows matters: 50.5 rounds to the 50 already set, 51.5 goes up to 52, and 51.4 then
    // brings 52 down to 51.
    struct Case {
        float top;
        int32_t value;
        bool scroll;
    } cases[] = {{17 + 50.5f, 50, false}, {17 + 51.5f, 52, true}, {17 + 51.4f, 51, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        events.clear();
        bar->VScrollBar1.Extender().SetTop(c.top);
        bar->ÜberprüfeValue();
        EXPECT_EQ(bar->get_Value(), c.value);
        EXPECT_EQ(events, c.scroll ? Rows{"0 Scroll " + std::to_string(c.value)} : Rows{});
    }
}

TEST_F(PropertiesTest, EmptyRangeDividesByOneAndAZeroTravelIsReported) {
    bar->put_Max(0);
    EXPECT_DOUBLE_EQ(bar->GetIMX(), 364 - 34 - 330); // thumb 330 fills the track: travel 0
    // Drops whatever the put of Max may have reported, so that the single box below belongs to
    // ÜberprüfeValue.
    ClearMsgBoxRecords();
    bar->ÜberprüfeValue();
    ASSERT_EQ(MsgBoxRecords().size(), 1u);
    // Turning the thumb's position back into a value divides by the zero travel, which is the
    // Basic runtime's error 11.
    EXPECT_NE(MsgBoxRecords()[0].text.find("Error no.: 11"), std::string::npos);
    EXPECT_NE(MsgBoxRecords()[0].text.find("Line/Procedure: 20/ÜberprüfeValue"), std::string::npos);
    EXPECT_TRUE(events.empty());
}

TEST_F(PropertiesTest, ArithmeticBeyond32BitsIsReportedAndChangesNothing) {
    constexpr int32_t kTop = 2147483647;
    bar->put_Max(kTop);
    bar->put_Value(kTop - 10);
    // Values this close to the limit are fine in themselves; only the step below overflows.
    ASSERT_TRUE(MsgBoxRecords().empty());
    // The step of 30 would go 20 past the largest 32-bit integer. Error 6 stops it before Value is
    // stored or Change is raised.
    bar->VBtnDown1_ValueDown();
    EXPECT_EQ(bar->get_Value(), kTop - 10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ReportedLines(), Rows{"6 10/VBtnDown1_ValueDown"});

    ClearMsgBoxRecords();
    bar->put_Value(5);
    bar->put_Min(-kTop - 1); // the range Max - Min no longer fits 32 bits
    // Min is stored although the layout that follows fails, so the put is not undone.
    EXPECT_EQ(bar->get_Min(), -kTop - 1);
    // This call fails as well and returns 0. It adds the last of the three reports expected below;
    // the first two come from put_Min.
    EXPECT_EQ(bar->GetIMX(), 0);
    EXPECT_EQ(ReportedLines(), (Rows{"6 20/GetIMX", "6 30/Redraw", "6 20/GetIMX"}));
}

TEST_F(PropertiesTest, AnUnsitedBarStoresItsValuesAndReportsOrSkipsItsFaults) {
    auto loose = MakeRef<xpVScroll>(); // no site, no window, no children
    loose->put_Max(50);
    EXPECT_EQ(loose->get_Max(), 50);
    // Each fault is reported once, by the innermost trapped procedure.
    EXPECT_EQ(ReportedLines(), (Rows{"398 10/ÜberprüfeHeight", "91 10/GetIMX", "91 30/Redraw"}));
    ClearMsgBoxRecords();
    // Keeps the faults of the following calls from showing boxes. The setting is global, so it has
    // to go back to 0 before the test ends or later tests would miss their reports.
    tavrin::SilentError = -1;
    loose->put_Value(20);
    loose->put_Max(10);
    loose->put_Enabled(false);
    int16_t button = 1, shift = 0;
    float x = 0, y = 5;
    loose->UserControl_MouseDown(button, shift, x, y);
    loose->VBtnDown1_ValueDown();
    tavrin::SilentError = 0;
    EXPECT_TRUE(MsgBoxRecords().empty());
    EXPECT_EQ(loose->get_Max(), 10);
    // Lowering Max to 10 pulled Value down from 20, and the arrow step after it did not carry
    // Value past Max.
    EXPECT_EQ(loose->get_Value(), 10);
    EXPECT_FALSE(loose->get_Enabled());
}

// An arrow step is a fixed 30; SmallChange and LargeChange are stored but do not affect it.
TEST_F(PropertiesTest, StepsIgnoreSmallAndLargeChange) {
    bar->put_SmallChange(7);
    bar->put_LargeChange(50);
    bar->VBtnDown1_ValueDown();
    EXPECT_EQ(bar->get_Value(), 30);
}

TEST_F(PropertiesTest, AboutShowsTheDialogModally) {
    EXPECT_EQ(testsupport::CaptionShownModally("TavrinSideMenu.TavrinAbout", [&] { bar->About(); }),
              "Tavrin About");
    EXPECT_TRUE(MsgBoxRecords().empty());
}

TEST_F(PropertiesTest, SideMenuMembersWorkLateBound) {
    Dispatch vs(Ref<Object>(bar.get()));
    vs.Put("Max", Variant(int32_t(400)));
    // Max has to be put first: 424 is cut to the new 400, where the default range would have cut
    // it to 100.
    vs.Put("Value", Variant(int32_t(424)));
    EXPECT_EQ(CLng(vs.Get("Value")), 400);
    vs.Put("ColorStyle", Variant(int32_t(2)));
    // The bar hands its ColorStyle on to the thumb and both arrows.
    EXPECT_EQ(bar->VScrollBar1->get_C(), 2);
    EXPECT_EQ(bar->VBtnUp1->get_C(), 2);
    EXPECT_EQ(bar->VBtnDown1->get_C(), 2);
    EXPECT_EQ(vs.IdOf("Max"), tavrin::PropId(2));
    // Has to come before the UC_MDown below, since that press steps the bar and raises Change.
    EXPECT_TRUE(events.empty());
    // The children are bound late too.
    EXPECT_EQ(CLng(Dispatch(bar->VScrollBar1.Object()).Get("C")), 2);
    Dispatch(bar->VBtnDown1.Object()).Call("UC_MDown");
    EXPECT_EQ(bar->VBtnDown1->MouseState(), "down");
}

TEST_F(PropertiesTest, ClassesAreRegisteredForSitingByProgId) {
    Ref<ControlSite> other = form->AddControl("TavrinSideMenu.xpVScroll", "VS2");
    auto* created = dynamic_cast<xpVScroll*>(other->Control());
    // The cast gives null when the ProgId creates some other class, and the test stops here before
    // using the pointer.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->get_Max(), 100);
    for (auto progId :
         {"TavrinSideMenu.VScrollBar", "TavrinSideMenu.VBtnUp", "TavrinSideMenu.VBtnDown"})
        EXPECT_NE(CreateObject(progId).get(), nullptr) << progId;
    form->RemoveControl(*other);
}

class PersistenceTest : public ScrollBarTest {};

TEST_F(PersistenceTest, DefaultsStoreNothingAndAnEmptyBagLoadsThem) {
    PropertyBag saved;
    bar->UserControl_WriteProperties(saved);
    // A property still at its default is not written, so an untouched bar leaves the bag empty.
    EXPECT_TRUE(saved.Contents().empty());
    PropertyBag empty;
    // Site replaces the bar, so the checks below read a new control loaded from the bag and not
    // the one that was saved.
    Site(&empty);
    EXPECT_EQ(bar->get_Max(), 100);
    EXPECT_TRUE(bar->get_Gradient());
    EXPECT_TRUE(bar->get_Enabled());
    EXPECT_TRUE(MsgBoxRecords().empty());
}

TEST_F(PersistenceTest, ChangedValuesRoundTrip) {
    // Max goes first so that Value 250 fits the range when it is put. Each value here differs from
    // its default, as otherwise it would be missing from the bag.
    bar->put_Max(400);
    bar->put_Min(20);
    bar->put_Value(250);
    bar->put_Gradient(false);
    bar->put_ColorStyle(1);
    bar->put_ActiveScrolling(false);
    bar->put_SmallChange(3);
    bar->put_LargeChange(9);
    bar->put_Enabled(false);
    PropertyBag saved;
    bar->UserControl_WriteProperties(saved);
    std::vector<std::string> names;
    for (const auto& e : saved.Contents().Entries())
        names.push_back(e.name);
    // The order is that of writing, not of the puts above: Min comes before Max and LargeChange
    // before SmallChange.
    EXPECT_EQ(names, (std::vector<std::string>{"Min", "Max", "Value", "Gradient", "ColorStyle",
                                               "ActiveScrolling", "LargeChange", "SmallChange",
                                               "Enabled"}));
    Site(&saved);
    // A stored Min above 0 loads although Max starts at 0: no box, the range as saved.
    EXPECT_TRUE(MsgBoxRecords().empty());
    EXPECT_EQ(bar->get_Min(), 20);
    EXPECT_EQ(bar->get_Max(), 400);
    EXPECT_EQ(bar->get_Value(), 250);
    EXPECT_FALSE(bar->get_Gradient());
    EXPECT_EQ(bar->get_ColorStyle(), 1);
    EXPECT_FALSE(bar->get_ActiveScrolling());
    EXPECT_EQ(bar->get_SmallChange(), 3);
    EXPECT_EQ(bar->get_LargeChange(), 9);
    EXPECT_FALSE(bar->get_Enabled());
}

TEST_F(PersistenceTest, AStoredRangeThatIsInvertedIsRefused) {
    PropertyBag stored;
    stored.WriteProperty("Min", Variant(int32_t(50)));
    stored.WriteProperty("Max", Variant(int32_t(10)));
    Site(&stored);
    // One box for the whole siting: the repeated put of Max in Site must not complain again.
    ASSERT_EQ(MsgBoxRecords().size(), 1u);
    EXPECT_EQ(MsgBoxRecords()[0].text, "Min darf nicht größer sein als Max!");
    // Only Min is refused. It stays at 0 while the stored Max of 10 is taken, which leaves the
    // valid range 0 to 10.
    EXPECT_EQ(bar->get_Min(), 0);
    EXPECT_EQ(bar->get_Max(), 10);
}

} // namespace
} // namespace sbtest
