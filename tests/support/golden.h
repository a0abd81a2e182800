#pragma once
// Golden images: a surface compared pixel for pixel with a PNG kept next to the tests.
// With TAVRIN_UPDATE_GOLDEN set the PNG is written instead and the test is skipped (look at
// the picture before keeping it). A difference writes what was drawn to the temporary
// folder and names it in the failure.

#include "gdi/surface.h"

#include <string>

namespace testsupport {

void ExpectGolden(const plat::Surface& got, const std::string& goldenPath);

} // namespace testsupport
