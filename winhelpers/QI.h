#pragma once
// QI: the side menu's tool-tip facade (its field Tips). One call registers a window's tip
// on first use and retargets its text on every later use:
//
//     Tips->Create(Variant(Ref<Object>(&DefaultInstance<frmToolTip>())), control, text,
//                  delay, width);      // delay 5000, width 240 in the side menu
//     Tips->Remove(control);           // the window's tool goes
//
// control is an object with the late-bound member "hwnd" (its window is the tool) and,
// optionally, "Container" (whose "hwnd" the tool record names). The side menu binds to QI's
// own members late as well (QIInterface).

#include "automation/dispatch.h"
#include "automation/object.h"
#include "automation/variant.h"
#include "runtime/trap.h"
#include "winhelpers/interfaces.h"
#include "winhelpers/xpToolTip.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class QI : public plat::Dispatchable<QI> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "QI";
    static const plat::DispatchTable<QI>& Table();

    void Create(plat::Variant ParentForm, plat::Variant Control, std::string& TipText,
                int16_t& DelayTime, int16_t& MaxTipWidth);
    void Remove(plat::Variant Control);
    // Shows the About dialog modally. Untrapped: its errors reach the caller (429 while no
    // dialog class is registered).
    void About();

    // The wrapped tool-tip object; null before the first Create or Remove.
    const plat::Ref<xpToolTip>& TipObject() const { return TipObject_; }

  private:
    void EnsureTipObject();

    plat::Ref<xpToolTip> TipObject_;
};

} // namespace tavrin
