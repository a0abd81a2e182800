#pragma once
// frmToolTip: a form without code, controls or handlers. Its default instance (one per
// thread, plat::DefaultInstance<frmToolTip>()) is loaded by the first xpToolTip.Create
// that asks for its window, never shown and never unloaded by the library; its window
// owns every tool-tip window of the thread.

#include "framework/form.h"

namespace tavrin {

class frmToolTip : public plat::Form {};

} // namespace tavrin
