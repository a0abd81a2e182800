#include "framework/msg_box.h"

#include "automation/error.h"
#include "win32/records.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

namespace plat {

namespace {

constexpr int32_t kButtonMask = 0x0F;
constexpr int32_t kDefaultButtonMask = 0xF00;

// The buttons of each button set, left to right.
constexpr int32_t kButtonSets[][3] = {
    {vbOK},                       // vbOKOnly
    {vbOK, vbCancel},             // vbOKCancel
    {vbAbort, vbRetry, vbIgnore}, // vbAbortRetryIgnore
    {vbYes, vbNo, vbCancel},      // vbYesNoCancel
    {vbYes, vbNo},                // vbYesNo
    {vbRetry, vbCancel},          // vbRetryCancel
};

// The buttons of a style; raises 5 for an unknown set or default button.
std::span<const int32_t> Buttons(int32_t style) {
    const int32_t set = style & kButtonMask;
    const int32_t defaultButton = (style & kDefaultButtonMask) / vbDefaultButton2;
    if (style < 0 || set >= int32_t(std::size(kButtonSets)) || defaultButton > 2)
        Raise(err::InvalidCall, "Invalid message box style " + std::to_string(style));
    const auto& row = kButtonSets[set];
    return {row, size_t(std::count_if(std::begin(row), std::end(row), [](int32_t b) { return b; }))};
}

int32_t HeadlessPresenter(const std::string& text, int32_t style, const std::string& title) {
    const int32_t answer = DefaultAnswer(style);
    const std::string line = "[MsgBox \"" + title + "\", style " + std::to_string(style) +
                             ", answered " + std::to_string(answer) + "] " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return answer;
}

thread_local MsgBoxPresenter tPresenter;
thread_local std::deque<MsgBoxRecord> tRecords;

} // namespace

std::span<const int32_t> MsgBoxButtons(int32_t style) { return Buttons(style); }

MsgBoxPresenter SetMsgBoxPresenter(MsgBoxPresenter presenter) {
    return std::exchange(tPresenter, std::move(presenter));
}

int32_t DefaultAnswer(int32_t style) {
    const auto buttons = Buttons(style);
    const size_t wanted = size_t((style & kDefaultButtonMask) / vbDefaultButton2);
    // A default button beyond the set (the third of two) falls back to the first.
    return buttons[wanted < buttons.size() ? wanted : 0];
}

int32_t ShowMsgBox(std::string_view text, int32_t style, std::string_view title) {
    const auto buttons = Buttons(style);
    MsgBoxRecord record{std::string(text), std::string(title), style, 0};
    // A copy: the presenter may replace itself while its box is open.
    const MsgBoxPresenter presenter = tPresenter;
    record.answer = presenter ? presenter(record.text, style, record.title)
                              : HeadlessPresenter(record.text, style, record.title);
    if (std::find(buttons.begin(), buttons.end(), record.answer) == buttons.end())
        Raise(err::InvalidCall,
              "The message box was answered with " + std::to_string(record.answer) +
                  ", which is none of its buttons");
    KeepNewest(tRecords, std::move(record), kMaxMsgBoxRecords);
    return tRecords.back().answer;
}

const std::deque<MsgBoxRecord>& MsgBoxRecords() { return tRecords; }

void ClearMsgBoxRecords() { tRecords.clear(); }

} // namespace plat
