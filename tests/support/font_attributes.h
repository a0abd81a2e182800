#pragma once
// Every attribute of a font as texts, so that two fonts compare field by field and a
// mismatch names the field.

#include "automation/font.h"

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> FontAttributes(const plat::StdFont& f) {
    return {f.Name(),
            std::to_string(f.SizePoints()),
            std::to_string(f.Weight()),
            std::to_string(f.Italic()),
            std::to_string(f.Underline()),
            std::to_string(f.Strikethrough()),
            std::to_string(f.Charset())};
}

} // namespace testsupport
