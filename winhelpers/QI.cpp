#include "winhelpers/QI.h"

#include "automation/class_factory.h"
#include "automation/dispatch.h"
#include "framework/form.h"

namespace tavrin {
namespace {
constexpr std::string_view kAboutProgId = "TavrinSideMenu.TavrinAbout";
} // namespace

const plat::DispatchTable<QI>& QI::Table() {
    static const plat::DispatchTable<QI> table = plat::Bind<QI>(QIInterface())
                                                     .Method("Create", &QI::Create)
                                                     .Method("Remove", &QI::Remove)
                                                     .Method("About", &QI::About);
    return table;
}

void QI::EnsureTipObject() {
    if (!TipObject_) TipObject_ = plat::MakeRef<xpToolTip>();
}

void QI::Create(plat::Variant ParentForm, plat::Variant Control, std::string& TipText,
                int16_t& DelayTime, int16_t& MaxTipWidth) {
    Trap trap(this, "Create");
    trap(10, [&] { EnsureTipObject(); });
    trap(20, [&] { Must(TipObject_).Create(ParentForm); });
    trap(30, [&] { Must(TipObject_).put_MaxTipWidth(MaxTipWidth); });
    trap(40, [&] { Must(TipObject_).put_DelayTime(2, DelayTime); });
    trap(50, [&] { Must(TipObject_).AddTool(Control, TipText); });
    trap(60, [&] { Must(TipObject_).put_ToolText(Control, TipText); });
}

void QI::Remove(plat::Variant Control) {
    Trap trap(this, "Remove");
    trap(10, [&] { EnsureTipObject(); });
    trap(20, [&] { Must(TipObject_).RemoveTool(Control); });
}

void QI::About() {
    plat::Dispatch(plat::CreateObject(kAboutProgId)).Call("Show", {plat::Variant(plat::vbModal)});
}

} // namespace tavrin
