#pragma once
// Small look-ups shared by the control's layout and drawing code.

#include "automation/collection.h"
#include "automation/error.h"
#include "automation/object.h"
#include "automation/picture.h"
#include "automation/variant.h"
#include "runtime/trap.h" // Must

#include <cstdint>

namespace tavrin {

// The picture an icon variant holds; null for Empty, Nothing or a missing value. Another
// kind of object raises Invalid picture (481).
plat::Ref<plat::StdPicture> PictureOf(const plat::Variant& icon);

// The 1-based position of an object in a collection; raises Subscript out of range (9)
// when it is not there.
int32_t PositionOf(const plat::Collection& collection, const plat::Object& object);

} // namespace tavrin
