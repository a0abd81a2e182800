/*
 * Decides what a failed statement does to its procedure: with SilentError set it carries on,
 * otherwise the trap ends and the error is reported.
 */
#include "runtime/trap.h"

#include "runtime/basError.h"

namespace tavrin {

std::string_view KindWord(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::UserControl: return "Benutzersteuerelement";
    case ObjectKind::ClassModule: return "Klassenmodul";
    case ObjectKind::Module: return "Modul";
    }
    return "Modul";
}

void Trap::Fail(int32_t label, int32_t number, const std::string& description) {
    if (SilentError != 0) return; // resume after the failing statement
    // Set before reporting, so the trap already counts as ended while the report runs.
    ended_ = true;
    ReportError(number, description, std::string(procName_), label, std::string(KindWord(kind_)),
                std::string(objectName_));
}

} // namespace tavrin
