#pragma once
// Test helper: the number of the run-time error (VbError) a statement raises.

#include "automation/error.h"

#include <functional>

namespace testsupport {

// Runs f and returns the number of the VbError it raised, or 0 when it raised none.
inline int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const plat::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace testsupport
