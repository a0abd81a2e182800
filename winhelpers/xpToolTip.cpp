#include "winhelpers/xpToolTip.h"

#include "automation/dispatch.h"
#include "framework/form.h"
#include "runtime/App.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <optional>

namespace tavrin {
namespace {

// Sends a tool message with the record (and, when given, a text lent to the record).
plat::LRESULT SendTool(plat::HWND tip, plat::UINT msg, plat::TOOLINFOA& ti, std::string* text,
                       plat::WPARAM wParam = 0) {
    // Declared outside the if so that the lent text outlives the SendMessageA call below.
    std::optional<plat::MessageBuffer> textBuffer;
    if (text) {
        textBuffer.emplace(*text);
        ti.lpszText = textBuffer->Cookie();
    }
    plat::MessageBuffer record(ti);
    return plat::SendMessageA(tip, msg, wParam, record.Cookie());
}

plat::RECT MarginsOf(plat::HWND tip) {
    plat::RECT r;
    plat::MessageBuffer rect(r);
    plat::SendMessageA(tip, plat::TTM_GETMARGIN, 0, rect.Cookie());
    return r;
}

// The side of the margins an Index names (0 left, 1 top, 2 right, 3 bottom); null for others.
int32_t* Side(plat::RECT& r, int32_t Index) {
    switch (Index) {
    case 0:
        return &r.left;
    case 1:
        return &r.top;
    case 2:
        return &r.right;
    case 3:
        return &r.bottom;
    default:
        return nullptr;
    }
}

} // namespace

xpToolTip::~xpToolTip() {
    Class_Terminate();
}

void xpToolTip::Class_Terminate() {
    Trap trap(this, "Class_Terminate");
    trap(10, [&] {
        if (TipWnd != 0) plat::DestroyWindow(TipWnd);
    });
}

plat::HWND xpToolTip::ControlWindow(plat::Variant& Control) {
    // The control is asked for "hwnd" by name, so any object with that member will do; the handle
    // serves as the tool's id.
    return plat::CLng(plat::Dispatch(plat::CObj(Control)).Get("hwnd"));
}

// Runs its two steps on the caller's trap as steps 10 and 20, which is why the callers continue at
// 30. On success ti holds the record of the tool found.
bool xpToolTip::FindTool(Trap& trap, plat::Variant& Control, plat::HWND& id, plat::TOOLINFOA& ti,
                         bool TextWanted, std::string& Text) {
    bool found = false;
    trap(10, [&] { id = ControlWindow(Control); });
    trap(20, [&] { found = GetToolInfo(id, ti, TextWanted, Text); });
    return found;
}

bool xpToolTip::Create(plat::Variant& Parent) {
    Trap trap(this, "Create");
    bool result = false;
    plat::Form* form = nullptr;
    trap(10, [&] {
        // Anything but a form, including a variant without an object, ends in a null pointer and
        // the result false.
        form = Parent.IsObject() ? dynamic_cast<plat::Form*>(Parent.AsObject().get()) : nullptr;
    });
    if (!form) return false;
    // Only the first successful call makes the window. Later calls keep it and its owner, whatever
    // form they pass, and return true.
    if (TipWnd == 0) {
        // Registers the common control classes, among them the tool-tip class that CreateWindowExA
        // needs below.
        trap(20, [&] { plat::InitCommonControls(); });
        trap(30, [&] {
            // Asking a form for its window loads it (created, not shown).
            if (!form->IsLoaded()) form->Load();
            plat::HWND owner = plat::CLng(plat::Dispatch(Parent.AsObject()).Get("hwnd"));
            // TTS_ALWAYSTIP lets tips appear even while the owner window is inactive. The size is
            // left at zero because the control sizes itself to each tip.
            TipWnd = plat::CreateWindowExA(0, plat::TOOLTIPS_CLASSA, nullptr, plat::TTS_ALWAYSTIP,
                                           0, 0, 0, 0, owner, 0, App()->Instance(), 0);
        });
    }
    trap(40, [&] { result = TipWnd != 0; });
    return result;
}

bool xpToolTip::AddTool(plat::Variant& Control, std::string& TipText) {
    Trap trap(this, "AddTool");
    bool result = false;
    if (TipWnd == 0) return false;
    plat::HWND id = 0;
    plat::TOOLINFOA ti;
    std::string none;
    // A window can be registered only once; a second AddTool returns false and leaves the existing
    // tool as it is.
    if (FindTool(trap, Control, id, ti, false, none)) return false;
    trap(30, [&] {
        // The search leaves the record of the last tool it looked at in ti, so the new tool starts
        // from an empty one.
        ti = plat::TOOLINFOA{};
        ti.cbSize = sizeof(plat::TOOLINFOA);
        // TTF_IDISHWND makes uId a window handle, so the whole window is the tool. TTF_SUBCLASS
        // has the tip window watch that window's mouse messages itself, so nobody has to relay
        // them.
        ti.uFlags = plat::TTF_IDISHWND | plat::TTF_SUBCLASS;
        // "Container" is optional: when the control has none, ti.hwnd stays zero and the tool is
        // added all the same.
        IgnoreErrors([&] {
            plat::Dispatch container(
                plat::CObj(plat::Dispatch(plat::CObj(Control)).Get("Container")));
            ti.hwnd = plat::CLng(container.Get("hwnd"));
        });
        ti.uId = id;
    });
    // One byte is added for the closing NUL: a text of 20 characters raises the value to 21, and a
    // later one of 5 leaves it at 21.
    trap(40, [&] { MaxTextLen = Max(MaxTextLen, int32_t(TipText.size()) + 1); });
    trap(50, [&] {
        std::string text = TipText; // an empty text is passed as an empty, not absent, text
        result = SendTool(TipWnd, plat::TTM_ADDTOOLA, ti, &text) != 0;
    });
    return result;
}

bool xpToolTip::RemoveTool(plat::Variant& Control) {
    Trap trap(this, "RemoveTool");
    bool result = false;
    if (TipWnd == 0) return false;
    plat::HWND id = 0;
    plat::TOOLINFOA ti;
    std::string none;
    if (!FindTool(trap, Control, id, ti, false, none)) return false;
    // The record filled by FindTool carries the hwnd and uId that together name the tool to
    // delete. The message reports no result, so true means only that the tool was found.
    trap(30, [&] { SendTool(TipWnd, plat::TTM_DELTOOLA, ti, nullptr); });
    trap(40, [&] { result = true; });
    return result;
}

plat::OLE_COLOR xpToolTip::get_BackColor() {
    Trap trap(this, "BackColor");
    plat::OLE_COLOR result = 0;
    // 0 is also the value of black, so a caller cannot tell a missing tip window from a black
    // background.
    if (TipWnd == 0) return 0;
    trap(10, [&] {
        result = plat::OLE_COLOR(plat::SendMessageA(TipWnd, plat::TTM_GETTIPBKCOLOR, 0, 0));
    });
    return result;
}

void xpToolTip::put_BackColor(plat::OLE_COLOR v) {
    Trap trap(this, "BackColor");
    if (TipWnd == 0) return;
    trap(10, [&] { plat::SendMessageA(TipWnd, plat::TTM_SETTIPBKCOLOR, v, 0); });
}

int32_t xpToolTip::get_DelayTime(int32_t Index) {
    Trap trap(this, "DelayTime");
    int32_t result = 0;
    if (TipWnd == 0) return 0;
    trap(10, [&] {
        // The mask keeps the index within 0 to 3, the four delay kinds the message knows: 5 is
        // read as 1, and -1 as 3.
        result = plat::SendMessageA(TipWnd, plat::TTM_GETDELAYTIME, plat::WPARAM(Index & 3), 0);
    });
    return result;
}

void xpToolTip::put_DelayTime(int32_t Index, int32_t v) {
    Trap trap(this, "DelayTime");
    if (TipWnd == 0) return;
    // The index is masked as in the getter, so the same Index reads back what was written here.
    trap(10,
         [&] { plat::SendMessageA(TipWnd, plat::TTM_SETDELAYTIME, plat::WPARAM(Index & 3), v); });
}

plat::OLE_COLOR xpToolTip::get_ForeColor() {
    Trap trap(this, "ForeColor");
    plat::OLE_COLOR result = 0;
    if (TipWnd == 0) return 0;
    trap(10, [&] {
        result = plat::OLE_COLOR(plat::SendMessageA(TipWnd, plat::TTM_GETTIPTEXTCOLOR, 0, 0));
    });
    return result;
}

void xpToolTip::put_ForeColor(plat::OLE_COLOR v) {
    Trap trap(this, "ForeColor");
    if (TipWnd == 0) return;
    trap(10, [&] { plat::SendMessageA(TipWnd, plat::TTM_SETTIPTEXTCOLOR, v, 0); });
}

int32_t xpToolTip::get_hwnd() {
    Trap trap(this, "hwnd");
    int32_t result = 0;
    trap(10, [&] { result = TipWnd; });
    return result;
}

int32_t xpToolTip::get_Margin(int32_t Index) {
    Trap trap(this, "Margin");
    int32_t result = 0;
    if (TipWnd == 0) return 0;
    plat::RECT r;
    trap(10, [&] { r = MarginsOf(TipWnd); });
    trap(20, [&] {
        const int32_t* side = Side(r, Index);
        result = side ? *side : 0;
    });
    return result;
}

void xpToolTip::put_Margin(int32_t Index, int32_t v) {
    Trap trap(this, "Margin");
    if (TipWnd == 0) return;
    plat::RECT r;
    // The message sets all four sides at once, so the current ones are read first. With margins of
    // 2 all round, Index 2 and v 8 give 2, 2, 8, 2.
    trap(10, [&] { r = MarginsOf(TipWnd); });
    trap(20, [&] {
        // An Index outside 0 to 3 changes no side, and the margins are written back as they were.
        if (int32_t* side = Side(r, Index)) *side = v;
    });
    trap(30, [&] {
        plat::MessageBuffer rect(r);
        plat::SendMessageA(TipWnd, plat::TTM_SETMARGIN, 0, rect.Cookie());
    });
}

int16_t xpToolTip::get_MaxTipWidth() {
    Trap trap(this, "MaxTipWidth");
    int16_t result = 0;
    if (TipWnd == 0) return 0;
    // A tip without a width limit answers -1, and the signed low word keeps that as -1.
    trap(10, [&] { result = LoWord2(plat::SendMessageA(TipWnd, plat::TTM_GETMAXTIPWIDTH, 0, 0)); });
    return result;
}

void xpToolTip::put_MaxTipWidth(int16_t v) {
    Trap trap(this, "MaxTipWidth");
    if (TipWnd == 0) return;
    trap(10, [&] {
        // -1 lifts the limit, so 0 and negative widths mean no wrapping; 240 is passed on as 240
        // pixels.
        plat::LPARAM width = v < 1 ? -1 : plat::LPARAM(v);
        plat::SendMessageA(TipWnd, plat::TTM_SETMAXTIPWIDTH, 0, width);
    });
}

int16_t xpToolTip::get_ToolCount() {
    Trap trap(this, "ToolCount");
    int16_t result = 0;
    if (TipWnd == 0) return 0;
    trap(10, [&] {
        result = plat::CInt(double(plat::SendMessageA(TipWnd, plat::TTM_GETTOOLCOUNT, 0, 0)));
    });
    return result;
}

std::string xpToolTip::get_ToolText(plat::Variant& Control) {
    Trap trap(this, "ToolText");
    std::string result;
    if (TipWnd == 0) return result;
    plat::HWND id = 0;
    plat::TOOLINFOA ti;
    std::string buffer;
    bool found = FindTool(trap, Control, id, ti, true, buffer);
    trap(30, [&] {
        // A control without a tool gives an empty text, the same as a tool whose text is empty.
        if (found) result = GetStrFromBufferA(buffer);
    });
    return result;
}

void xpToolTip::put_ToolText(plat::Variant& Control, std::string v) {
    Trap trap(this, "ToolText");
    if (TipWnd == 0) return;
    plat::HWND id = 0;
    plat::TOOLINFOA ti;
    std::string none;
    // Only a registered tool can get a text; for other controls the call ends here without adding
    // one.
    if (!FindTool(trap, Control, id, ti, false, none)) return;
    trap(30, [&] { MaxTextLen = Max(MaxTextLen, int32_t(v.size()) + 1); });
    // Only the text pointer in the found record is replaced; its hwnd and uId still name the tool
    // to update.
    trap(40, [&] { SendTool(TipWnd, plat::TTM_UPDATETIPTEXTA, ti, &v); });
}

bool xpToolTip::GetToolInfo(plat::HWND& hWnd, plat::TOOLINFOA& ti, bool TextWanted,
                            std::string& Text) {
    Trap trap(this, "GetToolInfo");
    bool found = false;
    int16_t count = 0;
    trap(10, [&] {
        ti.cbSize = sizeof(plat::TOOLINFOA);
        // The buffer gets its full length before the search, because the tip window writes
        // straight into it.
        if (TextWanted) Text.assign(size_t(MaxTextLen), '\0');
    });
    trap(20, [&] { count = get_ToolCount(); });
    // With no tools the count is 0 and the loop does not run. It stops at the first match, so ti
    // and Text keep that tool's data.
    for (int32_t i = 0; trap && !found && i <= count - 1; ++i) {
        trap(30, [&] {
            // The text buffer is MaxTextLen bytes: a text read back fits with its NUL.
            std::optional<plat::MessageBuffer> text;
            if (TextWanted) {
                text.emplace(Text.data(), Text.size());
                ti.lpszText = text->Cookie();
            }
            // Each pass overwrites the same record, and the same text buffer when a text is
            // wanted, so after a search without a match they hold data of another tool.
            plat::MessageBuffer record(ti);
            if (plat::SendMessageA(TipWnd, plat::TTM_ENUMTOOLSA, plat::WPARAM(i),
                                   record.Cookie()) != 0 &&
                ti.uId == hWnd)
                found = true;
        });
    }
    return found;
}

int32_t xpToolTip::Max(int32_t a, int32_t b) {
    Trap trap(this, "Max");
    int32_t result = 0;
    trap(10, [&] { result = a > b ? a : b; });
    return result;
}

int16_t xpToolTip::LoWord2(int32_t v) {
    Trap trap(this, "LoWord2");
    int16_t result = 0;
    // Keeps the sign of the low word: 0xFFFFFFFF gives -1, 0x000000F0 gives 240.
    trap(10, [&] { result = plat::LoWordSigned(uint32_t(v)); });
    return result;
}

std::string xpToolTip::GetStrFromBufferA(const std::string& Buffer) {
    Trap trap(this, "GetStrFromBufferA");
    std::string result;
    trap(10, [&] {
        size_t nul = Buffer.find('\0');
        // The buffer is usually longer than the text and may hold the tail of a longer one read
        // before it, so the first NUL ends the text: "Save", NUL, "file" gives "Save". Without a
        // NUL the whole buffer is taken.
        result = nul == std::string::npos ? Buffer : Buffer.substr(0, nul);
    });
    return result;
}

} // namespace tavrin
