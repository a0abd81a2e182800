#include "support/modal_form.h"

#include "automation/class_factory.h"
#include "framework/form.h"
#include "win32/clock.h"

namespace testsupport {

std::optional<std::string> CaptionShownModally(std::string_view progId,
                                               const std::function<void()>& show) {
    plat::Ref<plat::Form> form = plat::RefCast<plat::Form>(plat::CreateObject(progId));
    if (!form) return std::nullopt;
    std::optional<std::string> caption;
    plat::CurrentVirtualClock()->SetIdleHandler([&] {
        if (!form->IsLoaded()) return false;
        if (form->ShownModal()) caption = form->Caption();
        form->Unload();
        return true;
    });
    show();
    plat::CurrentVirtualClock()->SetIdleHandler(nullptr);
    // Still loaded when the handler never got its turn, for example after a show that was not
    // modal.
    if (form->IsLoaded()) form->Unload();
    return caption;
}

} // namespace testsupport
