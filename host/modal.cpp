// host.OnModal, host.TopWindows and host.ScreenSize.
//
// While a handler is set, every modal loop that has nothing to do calls it with the modal
// form. What it injects is delivered inside that loop; a call that queues no input and
// moves no time lets the loop go on to the clock (the next timer tick, or give up). Without
// a handler nobody can act, and the loop gives up at once. An error in the handler, or one
// of an event handler left pending, ends the loop too. A loop that gives up closes its form
// (the platform's rule for every modal form); the error is raised in the script once the
// call that showed the dialog returns.

#include "modal.h"

#include "guard.h"
#include "proxy.h"
#include "traceback.h"

#include "display/display.h"
#include "framework/form.h"
#include "framework/mouse.h"
#include "win32/clock.h"
#include "win32/message.h"
#include "win32/window.h"

#include <lua.hpp>

namespace host {

namespace {

class ScriptModalHook : public plat::ModalIdleHook {
  public:
    explicit ScriptModalHook(std::weak_ptr<ScriptContext> context) : context_(std::move(context)) {
        plat::AddModalIdleHook(this);
    }
    ~ScriptModalHook() override { plat::RemoveModalIdleHook(this); }

    Result OnModalIdle(plat::HWND modal, int64_t) override {
        std::shared_ptr<ScriptContext> context = context_.lock();
        if (!context || !context->L) return Result::Nothing;
        // An error waiting for the script ends any loop, the dialog goes.
        if (context->pendingError) return Result::EndLoop;
        // host.Wait and host.Run pump on the display without a modal form: the handler is
        // for modal forms only.
        if (modal == 0) return Result::Nothing;
        // On the live display a person acts: without a handler the loop waits for real input.
        // Headless nobody can act without one: the dialog goes.
        if (context->modalHandler == 0)
            return plat::display::IsOpen() ? Result::Nothing : Result::EndLoop;
        const uint64_t queued = plat::QueuedMessageCount();
        const int64_t now = plat::CurrentClock().Now();
        Call(*context, modal);
        if (context->pendingError) return Result::EndLoop;
        const bool acted = plat::QueuedMessageCount() != queued ||
                           plat::CurrentClock().Now() != now || plat::HasPendingMessages() ||
                           !plat::IsWindow(modal);
        return acted ? Result::Acted : Result::Nothing;
    }

  private:
    static void Call(ScriptContext& context, plat::HWND modal) {
        lua_State* L = context.L;
        if (!lua_checkstack(L, 4)) {
            context.pendingError = "in the OnModal handler: too many nested calls";
            return;
        }
        plat::Ref<plat::Object> form;
        if (auto* f = dynamic_cast<plat::Form*>(plat::TargetOfWindow(modal)))
            form = plat::Ref<plat::Object>(f);
        const int top = lua_gettop(L);
        lua_pushcfunction(L, PushTraceback);
        lua_rawgeti(L, LUA_REGISTRYINDEX, context.modalHandler);
        try {
            PushObject(L, form);
            if (lua_pcall(L, 1, 0, top + 1) != LUA_OK) {
                const char* text = lua_tostring(L, -1);
                context.pendingError =
                    std::string("in the OnModal handler: ") + (text ? text : "(error)");
            }
        } catch (const std::exception& e) {
            context.pendingError = std::string("in the OnModal handler: ") + e.what();
        }
        lua_settop(L, top);
    }

    std::weak_ptr<ScriptContext> context_;
};

void DropHandler(ScriptContext& context) {
    if (context.modalHandler != 0 && context.L)
        luaL_unref(context.L, LUA_REGISTRYINDEX, context.modalHandler);
    context.modalHandler = 0;
}

// host.OnModal(fn): fn(form) whenever a modal loop has nothing to do; nil removes it.
int OnModal(lua_State* L) {
    if (!lua_isnoneornil(L, 1) && lua_type(L, 1) != LUA_TFUNCTION)
        throw ScriptError("bad argument #1 to 'OnModal' (function or nil expected)");
    ScriptContext& context = *ContextOf(L);
    DropHandler(context);
    if (lua_isnoneornil(L, 1)) return 0;
    lua_pushvalue(L, 1);
    context.modalHandler = luaL_ref(L, LUA_REGISTRYINDEX);
    return 0;
}

// host.TopWindows(): the top-level windows, topmost first, visible and hidden, in screen
// pixels.
int TopWindows(lua_State* L) {
    const std::vector<plat::HWND> windows = plat::ChildWindows(0);
    lua_createtable(L, int(windows.size()), 0);
    lua_Integer n = 0;
    for (plat::HWND hwnd : windows) {
        plat::RECT r;
        if (!plat::GetWindowRect(hwnd, &r)) continue;
        lua_createtable(L, 0, 8);
        SetString(L, "Text", plat::GetWindowTextA(hwnd));
        SetInteger(L, "Left", r.left);
        SetInteger(L, "Top", r.top);
        SetInteger(L, "Width", int64_t(r.right) - r.left);
        SetInteger(L, "Height", int64_t(r.bottom) - r.top);
        SetBoolean(L, "Visible", plat::IsWindowVisible(hwnd) != 0);
        SetBoolean(L, "Enabled", plat::IsWindowEnabled(hwnd) != 0);
        SetBoolean(L, "Modal", plat::InModalLoop(hwnd));
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}

int ScreenSize(lua_State* L) {
    lua_pushinteger(L, plat::GetSystemMetrics(plat::SM_CXSCREEN));
    lua_pushinteger(L, plat::GetSystemMetrics(plat::SM_CYSCREEN));
    return 2;
}

} // namespace

void OpenModal(lua_State* L) {
    const std::shared_ptr<ScriptContext>& context = ContextOf(L);
    context->modalHook = std::make_shared<ScriptModalHook>(context);
    const luaL_Reg functions[] = {{"OnModal", Guarded<OnModal>},
                                  {"TopWindows", Guarded<TopWindows>},
                                  {"ScreenSize", Guarded<ScreenSize>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

void CloseModal(ScriptContext& context) {
    DropHandler(context);
    context.modalHook.reset();
}

} // namespace host
