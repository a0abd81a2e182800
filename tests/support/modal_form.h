#pragma once
// Test helper: watches a form of a ProgID being shown modally.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

// Runs `show`, which should show the form that CreateObject(progId) gives modally. When
// the modal loop first idles, the form's caption is read and the form unloaded, which ends
// the loop. Returns that caption, or nothing when the form was not shown modally (or the
// ProgID gives no form).
std::optional<std::string> CaptionShownModally(std::string_view progId,
                                               const std::function<void()>& show);

} // namespace testsupport
