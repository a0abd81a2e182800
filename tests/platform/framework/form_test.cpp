// Forms: load without show, modal show with a timer, unload and the default instance.

#include "probe.h"

#include "framework/image.h"
#include "framework/label.h"
#include "framework/timer.h"
#include "gdi/compose.h"
#include "win32/clock.h"
#include "win32/message.h"
#include "win32/messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace fwtest {
namespace {

using Rows = std::vector<std::string>;

// A dialog whose timer ticks every 100 ms and unloads the form at the third tick.
class Dialog : public Form {
  public:
    // Built with the form and its name, so the timer belongs to the form from construction on and
    // can be set before the form is loaded.
    Timer Timer1{*this, "Timer1"};
    Rows log;
    // Counts on across unloads. A test that shows the same dialog again has to set it back to 0.
    int ticks = 0;
    // Copied into Cancel by Form_Unload: 0 lets the form go, 1 keeps it loaded.
    int16_t cancelUnload = 0;
    // Runs inside the tick before it is counted, so it still sees the form shown at the third
    // tick.
    std::function<void()> onTick;

    Dialog() { Timer1.On("Timer", &Dialog::Timer1_Timer); }
    void InitializeComponent() override {
        SetCaption("Tavrin About");
        Timer1.SetInterval(100);
    }
    // Logs the caption to show that InitializeComponent has run before Form_Load.
    void Form_Load() override { log.push_back("Form_Load " + Caption()); }
    void Form_Activate() override { log.push_back("Form_Activate"); }
    void Form_Click() override { log.push_back("Form_Click"); }
    void Form_KeyDown(int16_t& KeyCode, int16_t&) override {
        log.push_back(Row("Form_KeyDown %.0f", KeyCode));
    }
    void Form_Unload(int16_t& Cancel) override {
        log.push_back("Form_Unload");
        Cancel = cancelUnload;
    }
    void Timer1_Timer() {
        log.push_back(Row("Timer1_Timer at %.0f", double(CurrentClock().Now())));
        if (onTick) onTick();
        // Tests for exactly 3, so a dialog whose unload was cancelled at that tick is not asked
        // again by later ones.
        if (++ticks == 3) Unload();
    }
};

class FormTest : public FrameworkTest {};

TEST_F(FormTest, LoadCreatesTheWindowHiddenAndRunsFormLoad) {
    auto dialog = MakeRef<Dialog>();
    dialog->Load();
    ASSERT_TRUE(IsWindow(dialog->hWnd()));
    EXPECT_FALSE(IsWindowVisible(dialog->hWnd()));
    EXPECT_EQ(GetWindowTextA(dialog->hWnd()), "Tavrin About");
    // Only the load is logged: Form_Activate waits until the form is shown.
    EXPECT_EQ(dialog->log, Rows{"Form_Load Tavrin About"});
    dialog->Unload();
}

TEST_F(FormTest, ModalFormTicksWhileShownAndItsUnloadEndsTheLoop) {
    Form& other = HostForm();
    auto dialog = MakeRef<Dialog>();
    bool otherEnabled = true;
    // Sampled from inside the modal loop, since the other form is enabled again by the time Show
    // returns.
    dialog->onTick = [&] { otherEnabled = IsWindowEnabled(other.hWnd()); };
    dialog->Show(vbModal); // the virtual clock jumps from tick to tick while the loop idles
    EXPECT_EQ(dialog->log, (Rows{"Form_Load Tavrin About", "Form_Activate", "Timer1_Timer at 100",
                                 "Timer1_Timer at 200", "Timer1_Timer at 300", "Form_Unload"}));
    EXPECT_FALSE(dialog->IsLoaded());
    EXPECT_FALSE(otherEnabled); // other forms take no input meanwhile
    EXPECT_TRUE(IsWindowEnabled(other.hWnd()));

    // Showing it modally again from inside its own modal loop is refused.
    int32_t nested = 0;
    // The first showing left ticks at 3. Without the reset the next tick would count 4, and the
    // dialog would never unload itself.
    dialog->ticks = 0;
    dialog->onTick = [&] {
        try {
            dialog->Show(vbModal);
        } catch (const VbError& e) {
            nested = e.number();
        }
    };
    dialog->Show(vbModal);
    EXPECT_EQ(nested, 400);
    EXPECT_FALSE(dialog->IsLoaded());
}

TEST_F(FormTest, ModalFormTakesInputOthersDoNot) {
    Form& other = HostForm();
    auto dialog = MakeRef<Dialog>();
    // Forms are moved in twips, 15 to a pixel. The dialog covers x from 600 to 699, so the click
    // at 650, 50 hits it and the one at 10, 10 does not.
    dialog->Move(600 * 15, 0, 100 * 15, 100 * 15);
    int step = 0;
    // Called whenever the modal loop has nothing left to do. True means that something was done
    // and the loop goes on, false that nothing more will come.
    CurrentVirtualClock()->SetIdleHandler([&] {
        switch (step++) {
        case 0: // a click on the other form does nothing
            InjectMouseMove(10, 10);
            InjectMouseDown(MouseButton::Left);
            InjectMouseUp(MouseButton::Left);
            return true;
        case 1: // F1 and a click on the dialog reach it
            InjectKeyDown(VK_F1);
            InjectMouseMove(650, 50);
            InjectMouseDown(MouseButton::Left);
            InjectMouseUp(MouseButton::Left);
            return true;
        case 2:
            dialog->Unload();
            return true;
        default:
            return false;
        }
    });
    // With the timer off, only the steps of the idle handler move the loop along.
    dialog->Timer1.SetEnabled(false);
    dialog->Show(vbModal);
    // The handler refers to locals of this test, so it must be gone before they are.
    CurrentVirtualClock()->SetIdleHandler(nullptr);
    // One Form_Click, from the second click, shows that the first never reached the dialog. 112 is
    // the value of VK_F1.
    EXPECT_EQ(dialog->log, (Rows{"Form_Load Tavrin About", "Form_Activate", "Form_KeyDown 112",
                                 "Form_Click", "Form_Unload"}));
    EXPECT_TRUE(IsWindowEnabled(other.hWnd()));
}

TEST_F(FormTest, AFormShownModallyFromAModalFormTakesInputOnTopAndTheOuterOneWaits) {
    Form& other = HostForm();
    // Loaded before the outer dialog, so that its modal loop disables it and it lies below.
    auto inner = MakeRef<Dialog>();
    // In pixels the inner dialog covers x from 100 to 199 and the outer one 0 to 299, so a click
    // at 150, 50 lies on both.
    inner->Move(100 * 15, 0, 100 * 15, 100 * 15);
    inner->Load();
    inner->Timer1.SetEnabled(false);
    auto outer = MakeRef<Dialog>();
    outer->Move(0, 0, 300 * 15, 100 * 15);
    outer->Timer1.SetEnabled(false);
    struct Seen {
        bool innerEnabled = false, outerEnabled = true, otherEnabled = true;
        HWND top = 0;
    } seen;
    bool outerEnabledAfter = false, innerEnabledHidden = true;
    int step = 0;
    CurrentVirtualClock()->SetIdleHandler([&] {
        // The step is advanced before its case runs. Case 0 starts the inner loop and stays on the
        // stack, while that loop calls this same handler for cases 1 and 2. Case 3 comes from the
        // outer loop again.
        switch (step++) {
        case 0: // from the outer dialog's loop; it returns when the inner one has gone
            // Makes the inner form survive the end of its loop, hidden but loaded, so that its
            // window can still be examined.
            inner->cancelUnload = 1;
            inner->Show(vbModal);
            outerEnabledAfter = IsWindowEnabled(outer->hWnd());
            innerEnabledHidden = IsWindowEnabled(inner->hWnd());
            return true;
        case 1: // inside the inner loop: a click where both dialogs lie reaches the inner one
            seen = {IsWindowEnabled(inner->hWnd()) != 0, IsWindowEnabled(outer->hWnd()) != 0,
                    IsWindowEnabled(other.hWnd()) != 0, ChildWindows(0).front()};
            InjectMouseMove(150, 50);
            InjectMouseDown(MouseButton::Left);
            InjectMouseUp(MouseButton::Left);
            return true;
        case 2: // the inner loop gives up; its Form_Unload cancels, so it is hidden
            return false;
        case 3:
            outer->Unload();
            return true;
        default:
            return false;
        }
    });
    outer->Show(vbModal);
    CurrentVirtualClock()->SetIdleHandler(nullptr);
    EXPECT_TRUE(seen.innerEnabled);
    EXPECT_FALSE(seen.outerEnabled);
    EXPECT_FALSE(seen.otherEnabled);
    EXPECT_EQ(seen.top, inner->hWnd());
    EXPECT_EQ(inner->log, (Rows{"Form_Load Tavrin About", "Form_Activate", "Form_Click", "Form_Unload"}));
    EXPECT_EQ(outer->log, (Rows{"Form_Load Tavrin About", "Form_Activate", "Form_Unload"}));
    EXPECT_TRUE(outerEnabledAfter);
    EXPECT_FALSE(innerEnabledHidden); // the outer dialog is still modal
    // Once the outer dialog has gone too, the window that it had disabled takes input again.
    EXPECT_TRUE(IsWindowEnabled(inner->hWnd()));
    EXPECT_TRUE(IsWindowEnabled(other.hWnd()));
    // The form would refuse this last unload as well if it still cancelled.
    inner->cancelUnload = 0;
    inner->Unload();
}

// A hook that gives up every modal loop it is asked about, noting its window.
class GiveUp : public ModalIdleHook {
  public:
    // Registers its own address, so the object must stay where it was built. The destructor takes
    // it out again, which limits the hook to one scope.
    GiveUp() { AddModalIdleHook(this); }
    ~GiveUp() override { RemoveModalIdleHook(this); }
    Result OnModalIdle(HWND modal, int64_t) override {
        windows.push_back(modal);
        return Result::EndLoop;
    }
    std::vector<HWND> windows;
};

TEST_F(FormTest, AModalLoopThatGivesUpClosesItsFormOrHidesOneThatCancels) {
    Form& other = HostForm();
    // Each row sets whether the timer runs, whether a hook ends the loop and whether Form_Unload
    // cancels, followed by the expected log and whether the form is still loaded afterwards.
    struct Case {
        const char* why;
        bool timer, hook;
        int16_t cancel;
        Rows log;
        bool loaded;
    } cases[] = {
        {"nothing can happen", false, false, 0,
         {"Form_Load Tavrin About", "Form_Activate", "Form_Unload"}, false},
        {"a hook gives up while the timer runs", true, true, 0,
         {"Form_Load Tavrin About", "Form_Activate", "Form_Unload"}, false},
        {"Form_Unload cancels", false, false, 1,
         {"Form_Load Tavrin About", "Form_Activate", "Form_Unload"}, true},
    };
    for (const Case& c : cases) {
        auto dialog = MakeRef<Dialog>();
        dialog->cancelUnload = c.cancel;
        // Built in place only for the row that needs it and destroyed with each round, so that it
        // cannot end the loops of the next row.
        std::optional<GiveUp> hook;
        if (c.hook) hook.emplace();
        dialog->Load();
        dialog->Timer1.SetEnabled(c.timer);
        // Read before Show, because in two of the rows the form has been unloaded when Show
        // returns.
        HWND window = dialog->hWnd();
        dialog->Show(vbModal);
        EXPECT_EQ(dialog->log, c.log) << c.why;
        EXPECT_EQ(dialog->IsLoaded(), c.loaded) << c.why;
        if (c.loaded) {
            EXPECT_FALSE(IsWindowVisible(dialog->hWnd())) << c.why;
        }
        if (hook) {
            // Asked exactly once, about this window. The log has no timer row, so the loop ended
            // before the first tick at 100 ms.
            EXPECT_EQ(hook->windows, std::vector<HWND>{window}) << c.why;
        }
        EXPECT_FALSE(dialog->ShownModal()) << c.why;
        EXPECT_TRUE(IsWindowEnabled(other.hWnd())) << c.why;
        // Only the cancelling row still has a loaded form here, and it has to be allowed to go.
        dialog->cancelUnload = 0;
        dialog->Unload();
    }
}

TEST_F(FormTest, PictureIsTheBackgroundThatClsLeaves) {
    auto dialog = MakeRef<Dialog>();
    dialog->Move(0, 0, 40 * 15, 30 * 15);
    dialog->Load();
    dialog->SetBackColor(0xFFFFFF);
    dialog->SetPicture(MakeRef<StdPicture>(PictureType::Bitmap, 4, 3, 0x0000FF));
    dialog->PSet(1, 1, 0x00FF00);
    dialog->PSet(10, 10, 0x00FF00);
    dialog->Cls();
    // The picture is 4 by 3 pixels: 1, 1 lies on it and shows the picture again, while 10, 10 lies
    // outside and gets the back colour. Both drawn points are gone.
    EXPECT_EQ(dialog->Point(1, 1), 0x0000FFu);
    EXPECT_EQ(dialog->Point(10, 10), 0xFFFFFFu);
    // 400 pixels at 15 twips each make 6000.
    EXPECT_FLOAT_EQ(Form::ScaleX(400, ScaleMode::Pixels, ScaleMode::Twips), 6000);
    EXPECT_DOUBLE_EQ(ScreenWidthTwips(), 1024 * 15.0);
    dialog->Unload();
}

// A form with a picture, a transparent and an opaque label and an image whose picture is
// transparent except for its top left pixel.
class Decorated : public Form {
  public:
    Label see{*this, "see"};
    Label solid{*this, "solid"};
    Image img{*this, "img"};
    void InitializeComponent() override {
        Move(0, 0, 40 * 15, 30 * 15);
        // The controls are placed in pixels, unlike the form itself: the labels take x from 0 to 9
        // and from 10 to 19, and the image starts at 20.
        see.Move(0, 0, 10, 10);
        see.SetBackStyle(0);
        solid.Move(10, 0, 10, 10);
        solid.SetBackColor(0x00FF00);
        auto dot = MakeRef<StdPicture>(PictureType::Icon, 4, 4, 0xFF0000);
        // One alpha value for each of the 4 by 4 pixels. All are clear except the first, the top
        // left one.
        dot->Alpha().assign(16, 0);
        dot->Alpha()[0] = 255;
        img.Move(20, 0);
        img.SetPicture(dot);
        SetPicture(MakeRef<StdPicture>(PictureType::Bitmap, 40, 30, 0x0000FF));
    }
};

TEST_F(FormTest, SeeThroughLabelsAndImagesShowTheFormsPicture) {
    auto f = MakeRef<Decorated>();
    f->Show();
    // The form sits at 0, 0 of the screen, so screen positions equal positions on the form.
    auto at = [](int32_t x, int32_t y) { return GetScreenPixel(POINT{x, y}); };
    EXPECT_EQ(at(5, 5), 0x0000FFu);  // through the transparent label
    EXPECT_EQ(at(15, 5), 0x00FF00u); // the opaque label's back colour
    EXPECT_EQ(at(20, 0), 0xFF0000u); // the image's own pixel
    EXPECT_EQ(at(22, 2), 0x0000FFu); // through the image
    // A new picture must also show through the controls above it at once, with no message loop run
    // in between.
    f->SetPicture(MakeRef<StdPicture>(PictureType::Bitmap, 40, 30, 0x808080));
    EXPECT_EQ(at(5, 5), 0x808080u);
    EXPECT_EQ(at(22, 2), 0x808080u);
    EXPECT_THROW(f->see.SetBackStyle(2), VbError);
    f->Unload();
}

TEST_F(FormTest, CancelledUnloadKeepsTheFormLoaded) {
    auto dialog = MakeRef<Dialog>();
    dialog->Load();
    dialog->cancelUnload = 1;
    // False reports that Form_Unload cancelled. The form can be unloaded later by the same call.
    EXPECT_FALSE(dialog->Unload());
    EXPECT_TRUE(dialog->IsLoaded());
    dialog->cancelUnload = 0;
    EXPECT_TRUE(dialog->Unload());
    EXPECT_FALSE(dialog->IsLoaded());
}

// A type of its own, because the default instance is looked up by type.
class About : public Dialog {};

TEST_F(FormTest, DefaultInstanceLoadsAnewAfterAnUnload) {
    About& first = DefaultInstance<About>();
    first.Show();
    first.SetTag("lic");
    first.Unload();
    About& again = DefaultInstance<About>();
    EXPECT_EQ(&first, &again);
    EXPECT_FALSE(again.IsLoaded());
    again.Show(); // modeless: returns at once
    // The log is a plain member that unloading does not clear, so it holds both lives of the one
    // object.
    EXPECT_EQ(again.log, (Rows{"Form_Load Tavrin About", "Form_Activate", "Form_Unload",
                               "Form_Load Tavrin About", "Form_Activate"}));
    EXPECT_EQ(again.Tag(), ""); // design values again
    again.Unload();
}

TEST_F(FormTest, EachThreadHasItsOwnDefaultInstanceAndMayEndWithItLoaded) {
    About* mine = &DefaultInstance<About>();
    About* theirs = nullptr;
    bool loadedThere = false;
    std::thread other([&] {
        theirs = &DefaultInstance<About>();
        // Asked on the thread that made the window, while its form is still loaded.
        theirs->Show();
        loadedThere = IsWindow(theirs->hWnd()) != 0;
    }); // the thread ends with its form loaded: its world goes with it
    other.join();
    // After the join only the address is compared. The other thread's form is not used any more.
    EXPECT_NE(mine, theirs);
    EXPECT_TRUE(loadedThere);
    // Loading the other thread's instance must not load this one.
    EXPECT_FALSE(mine->IsLoaded());
}

TEST_F(FormTest, FormIsLateBoundWithItsPropertiesAndSitedControls) {
    Form& f = HostForm();
    f.AddControl(MakeRef<Probe>(), "Probe1");
    // Resolves the name first and invokes by its id, as a late-bound caller does. An unknown name
    // throws here, before Invoke is reached.
    auto call = [&](std::string_view name, InvokeKind kind, Args args = {}) {
        DispId id = 0;
        if (!f.GetIDOfName(name, id)) throw VbError(err::MemberNotFound);
        return f.Invoke(id, kind, args);
    };
    call("Caption", InvokeKind::PropertyPut, {Variant("Hallo")});
    EXPECT_EQ(GetWindowTextA(f.hWnd()), "Hallo");
    EXPECT_FLOAT_EQ(CSng(call("ScaleWidth", InvokeKind::PropertyGet)), 400);
    Ref<Object> site = CObj(call("probe1", InvokeKind::PropertyGet));
    // The name, again in other case, gives the site that holds the probe and not the probe itself.
    EXPECT_EQ(site.get(), f.FindControl("Probe1").get());
    EXPECT_THROW(call("Nothing here", InvokeKind::PropertyGet), VbError);
}

} // namespace
} // namespace fwtest
