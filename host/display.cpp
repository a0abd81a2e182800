/*
 * Connects scripts and the platform's message boxes to the live display. Opening it installs a
 * presenter that shows each box and returns the chosen answer, and closing it removes the
 * presenter again. The message loop runs on the open forms and pending error held in the script
 * context.
 */
#include "display.h"

#include "guard.h"

#include "display/display.h"
#include "framework/msg_box.h"
#include "win32/message.h"

#include <lua.hpp>

namespace host {

namespace {

const char* ButtonLabel(int32_t answer) {
    switch (answer) {
    case plat::vbOK:
        return "OK";
    case plat::vbCancel:
        return "Cancel";
    case plat::vbAbort:
        return "Abort";
    case plat::vbRetry:
        return "Retry";
    case plat::vbIgnore:
        return "Ignore";
    case plat::vbYes:
        return "Yes";
    case plat::vbNo:
        return "No";
    default:
        return "?";
    }
}

plat::display::BoxIcon IconOf(int32_t style) {
    // The mask isolates the icon bits from the button bits: vbYesNo + vbQuestion is 4 + 32 = 36,
    // and 36 & 0x70 gives 32, vbQuestion.
    switch (style & 0x70) {
    case plat::vbCritical:
        return plat::display::BoxIcon::Error;
    case plat::vbExclamation:
        return plat::display::BoxIcon::Warning;
    case plat::vbQuestion:
    case plat::vbInformation:
        return plat::display::BoxIcon::Information;
    default:
        return plat::display::BoxIcon::None;
    }
}

// A message box on the display: the buttons of its style, Return for its default button,
// Escape (and closing the box) for Cancel where it has one, else for its default.
int32_t LiveMsgBox(const std::string& text, int32_t style, const std::string& title) {
    const auto answers = plat::MsgBoxButtons(style);
    std::vector<std::string> labels;
    int32_t defaultButton = 0, escapeButton = -1;
    const int32_t defaultAnswer = plat::DefaultAnswer(style);
    // Labels are added in the order of the answers, so one index serves both. Yes, No, Cancel
    // gives an escape index of 2.
    for (size_t i = 0; i < answers.size(); ++i) {
        labels.push_back(ButtonLabel(answers[i]));
        if (answers[i] == defaultAnswer) defaultButton = int32_t(i);
        if (answers[i] == plat::vbCancel || answers.size() == 1) escapeButton = int32_t(i);
    }
    if (escapeButton < 0) escapeButton = defaultButton;
    int32_t chosen = plat::display::ShowMessageBox(title, text, IconOf(style), labels,
                                                   defaultButton, escapeButton);
    return answers[size_t(chosen)];
}

bool AnyFormShown(const ScriptContext& context) {
    for (const auto& form : context.forms)
        if (form->IsLoaded() && form->Visible()) return true;
    return false;
}

int Run(lua_State* L) {
    RunMessageLoop(*ContextOf(L));
    return 0;
}

} // namespace

bool OpenDisplay(std::string& why) {
    if (!plat::display::Open(&why)) return false;
    plat::SetMsgBoxPresenter(&LiveMsgBox);
    return true;
}

void CloseDisplay() {
    if (!plat::display::IsOpen()) return;
    // Removed before the display closes, so no later box is sent to it.
    plat::SetMsgBoxPresenter({});
    plat::display::Close();
}

void RunMessageLoop(ScriptContext& context) {
    if (!plat::display::IsOpen()) return;
    // Checked by the loop to decide when to end. A pending error stops it early, and the guard
    // around Run then raises that error in the script.
    plat::RunModalLoop([&] { return context.pendingError || !AnyFormShown(context); });
}

void OpenDisplayFunctions(lua_State* L) {
    lua_pushcfunction(L, Guarded<Run>);
    lua_setfield(L, -2, "Run");
    // A snapshot, not a live value: the display must be opened before this call for scripts to see
    // true.
    lua_pushboolean(L, plat::display::IsOpen());
    lua_setfield(L, -2, "Display");
}

} // namespace host
