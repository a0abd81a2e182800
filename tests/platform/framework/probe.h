#pragma once
// Small user controls and forms for the framework's tests: they record the framework
// events they receive, one row per event, and pass key and mouse events on to their
// container as events of their own.

#include "framework/form.h"
#include "framework/user_control.h"
#include "support/input.h"
#include "support/message_log.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/window.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fwtest {

using namespace plat;

inline std::string Row(const char* format, double a = 0, double b = 0, double c = 0, double d = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

// Records its framework events; stores one property ("Color", default 5).
class Probe : public UserControl {
  public:
    explicit Probe(std::vector<std::string>* log = nullptr) : log_(log) { SetDesignSize(40, 30); }

    int32_t color = 0;
    Ref<Object> buddy;            // another control of the form, stored by its name
    std::vector<std::string> own; // used when no shared log is given

    std::vector<std::string>& Log() { return log_ ? *log_ : own; }

    void UserControl_InitProperties() override {
        Log().push_back("InitProperties");
        color = 5;
    }
    void UserControl_ReadProperties(PropertyBag& bag) override {
        Log().push_back("ReadProperties");
        color = CLng(bag.ReadProperty("Color", int16_t(5)));
        buddy = CObj(bag.ReadProperty("Buddy", Variant::Nothing()));
    }
    void UserControl_WriteProperties(PropertyBag& bag) override {
        Log().push_back("WriteProperties");
        bag.WriteProperty("Color", color, int16_t(5));
        bag.WriteProperty("Buddy", buddy ? Variant(buddy) : Variant::Nothing(), Variant::Nothing());
    }
    void UserControl_Resize() override {
        Log().push_back(Row("Resize %.0f x %.0f", ScaleWidth(), ScaleHeight()));
    }
    void UserControl_Terminate() override {
        Log().push_back("Terminate");
        if (failTerminate) Raise(err::InvalidCall, "Terminate failed");
    }
    bool failTerminate = false;
    void UserControl_KeyPress(int16_t& KeyAscii) override { RaiseEvent("KeyPress", KeyAscii); }
    void UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) override {
        Log().push_back(Row("KeyDown %.0f %.0f", KeyCode, Shift));
    }
    void UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) override {
        Log().push_back(Row("KeyUp %.0f %.0f", KeyCode, Shift));
    }
    void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) override {
        Log().push_back(Row("MouseDown %.0f %.0f %g %g", Button, Shift, X, Y));
    }
    void UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) override {
        Log().push_back(Row("MouseMove %.0f %.0f %g %g", Button, Shift, X, Y));
    }
    void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override {
        Log().push_back(Row("MouseUp %.0f %.0f %g %g", Button, Shift, X, Y));
    }

    std::string ProgId() const override { return "FrameworkTest.Probe"; }

  private:
    std::vector<std::string>* log_;
};

// A fresh world per test (virtual clock, no windows afterwards) with a plain host form.
class FrameworkTest : public testsupport::WindowsTest {
  protected:
    void TearDown() override {
        if (form) form->Unload();
        form.reset();
        testsupport::WindowsTest::TearDown();
    }
    // A loaded, shown host form at the screen's top left, 400 x 300 pixels.
    Form& HostForm() {
        if (!form) {
            form = MakeRef<Form>();
            form->Move(0, 0, 400 * 15, 300 * 15);
            form->Show();
        }
        return *form;
    }
    // Moves the pointer to a screen point and delivers the input.
    static void MoveTo(int32_t x, int32_t y) { testsupport::MoveTo(x, y); }
    static void Press(MouseButton b = MouseButton::Left) { testsupport::Press(b); }
    static void Release(MouseButton b = MouseButton::Left) { testsupport::Release(b); }

    Ref<Form> form;
};

} // namespace fwtest
