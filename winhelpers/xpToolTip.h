#pragma once
// xpToolTip: a thin wrapper of one tool-tip window ("tooltips_class32"), owned by the form
// passed to Create. Tools are whole windows, keyed by the window handle of the control
// passed in (its late-bound member "hwnd"); the tool-tip window subclasses each tool window
// to watch the pointer itself. Until Create succeeded every member except Create and hwnd
// does nothing and returns 0, "" or false.

#include "automation/object.h"
#include "automation/variant.h"
#include "runtime/trap.h"
#include "controls/tooltip.h"
#include "win32/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class xpToolTip : public plat::Object {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "xpToolTip";

    xpToolTip() = default;
    ~xpToolTip() override; // Class_Terminate

    // Creates the window once, owned by Parent (a form); false when Parent holds no form.
    // A later call with another form keeps the window and its owner.
    bool Create(plat::Variant& Parent);
    // Registers a tool for Control's window; false when the window has one already.
    bool AddTool(plat::Variant& Control, std::string& TipText);
    bool RemoveTool(plat::Variant& Control);

    plat::OLE_COLOR get_BackColor();
    void put_BackColor(plat::OLE_COLOR v);
    // Index And 3: 0 automatic, 1 reshow, 2 auto-pop, 3 initial; milliseconds.
    int32_t get_DelayTime(int32_t Index);
    void put_DelayTime(int32_t Index, int32_t v);
    plat::OLE_COLOR get_ForeColor();
    void put_ForeColor(plat::OLE_COLOR v);
    int32_t get_hwnd();
    // Index 0 left, 1 top, 2 right, 3 bottom; pixels. Other indexes read 0 and change nothing.
    int32_t get_Margin(int32_t Index);
    void put_Margin(int32_t Index, int32_t v);
    // Tips wider than this wrap; a value below 1 removes the limit (-1).
    int16_t get_MaxTipWidth();
    void put_MaxTipWidth(int16_t v);
    int16_t get_ToolCount();
    // The tool's text; "" for a window without a tool.
    std::string get_ToolText(plat::Variant& Control);
    // Replaces the text of an existing tool; nothing for a window without one.
    void put_ToolText(plat::Variant& Control, std::string v);

    // The size of the buffer texts are read back into: one more than the longest text
    // ever added or set.
    int32_t get_MaxTextLen() const { return MaxTextLen; }

  private:
    bool GetToolInfo(plat::HWND& hWnd, plat::TOOLINFOA& ti, bool TextWanted, std::string& Text);
    int32_t Max(int32_t a, int32_t b);
    int16_t LoWord2(int32_t v);
    std::string GetStrFromBufferA(const std::string& Buffer);
    void Class_Terminate();
    // Control's window handle, through its late-bound member "hwnd".
    plat::HWND ControlWindow(plat::Variant& Control);
    // Statements 10 and 20 of the members that address a tool: id = Control's window, then
    // its tool looked up into ti (and its text into Text when wanted). True when found.
    bool FindTool(Trap& trap, plat::Variant& Control, plat::HWND& id, plat::TOOLINFOA& ti,
                  bool TextWanted, std::string& Text);

    plat::HWND TipWnd = 0;
    int32_t MaxTextLen = 0;
};

} // namespace tavrin
