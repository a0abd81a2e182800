#pragma once
// The icon an Add argument stands for: a picture, or a key or index into the control's
// bound image list.

#include "automation/variant.h"
#include "model/ControlRef.h"

namespace tavrin {

// Tries, ignoring every error: oIcon itself when it holds an object; else the image
// list's ListImages(oIcon).ExtractIcon; else its itempicture(oIcon). Returns the first
// that gives an object (a Nothing oIcon gives Nothing), or Empty when none does. The image
// list is read from Ctl, which may be empty (then only a picture resolves). A missing
// oIcon is the caller's matter.
plat::Variant ResolveIcon(const plat::Variant& oIcon, const ControlRef& Ctl);

} // namespace tavrin
