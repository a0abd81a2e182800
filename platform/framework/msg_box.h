#pragma once
// The message box. A style is the sum of one button set, one icon and one default button;
// the result is the button answered. Showing is pluggable per thread: by default a box is
// presented headless (written to standard error and answered at once with its default
// button, OK for the OK boxes). Every box shown is recorded on its thread with its answer,
// so that tests read what was shown; a box opened while another is open (from a timer of
// the modal loop) is answered, and so recorded, before the one that was open.

#include "automation/application.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// Button sets.
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;
// Icons.
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;
// The default button (the first one when none is given).
inline constexpr int32_t vbDefaultButton1 = 0;
inline constexpr int32_t vbDefaultButton2 = 256;
inline constexpr int32_t vbDefaultButton3 = 512;

// Answers.
inline constexpr int32_t vbOK = 1;
inline constexpr int32_t vbCancel = 2;
inline constexpr int32_t vbAbort = 3;
inline constexpr int32_t vbRetry = 4;
inline constexpr int32_t vbIgnore = 5;
inline constexpr int32_t vbYes = 6;
inline constexpr int32_t vbNo = 7;

struct MsgBoxRecord {
    std::string text;
    std::string title;
    int32_t style = 0;
    int32_t answer = 0;
    bool operator==(const MsgBoxRecord&) const = default;
};

// Shows a box and returns the answer, one of the buttons of its style.
using MsgBoxPresenter =
    std::function<int32_t(const std::string& text, int32_t style, const std::string& title)>;

// Sets this thread's presenter and returns the previous one; an empty function restores
// the headless presenter.
MsgBoxPresenter SetMsgBoxPresenter(MsgBoxPresenter presenter);

// The answers of a style's buttons, left to right; raises 5 for an unknown button set or
// default button.
std::span<const int32_t> MsgBoxButtons(int32_t style);

// The answer the headless presenter gives: the style's default button.
int32_t DefaultAnswer(int32_t style);

// Shows a box titled `title` (taken as it stands) and records it. Raises 5 for a style
// whose button set or default button is unknown (nothing is shown then), and 5 when the
// presenter answers with a button that is not in the box.
int32_t ShowMsgBox(std::string_view text, int32_t style, std::string_view title);

// The message boxes of one program or library: a box shown without a title of its own is
// titled with the program's title, as the language titles it with App.Title. The control
// library keeps one over its application object (named "TavrinSideMenu") and calls it MsgBox:
//     MsgBox("Min darf nicht größer sein als Max!", vbCritical);
class AppMsgBox {
public:
    explicit AppMsgBox(std::string appTitle) : appTitle_(std::move(appTitle)) {}
    // Titled with the application's Title as it stands when each box is shown.
    explicit AppMsgBox(Ref<Application> app) : app_(std::move(app)) {}

    int32_t operator()(std::string_view text, int32_t style = vbOKOnly,
                       std::optional<std::string_view> title = std::nullopt) const {
        return ShowMsgBox(text, style, title ? *title : AppTitle());
    }
    const std::string& AppTitle() const { return app_ ? app_->Title() : appTitle_; }

private:
    std::string appTitle_;
    Ref<Application> app_;
};

// The boxes shown on this thread, oldest first; the oldest are dropped beyond
// kMaxMsgBoxRecords, so that a long headless run keeps bounded memory.
inline constexpr size_t kMaxMsgBoxRecords = 1000;
const std::deque<MsgBoxRecord>& MsgBoxRecords();
void ClearMsgBoxRecords();

} // namespace plat
