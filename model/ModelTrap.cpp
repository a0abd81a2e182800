/*
 * Checks that icon values hold objects, and refreshes the control with heights recomputed before
 * the repaint.
 */
#include "model/ModelTrap.h"

namespace tavrin {

plat::Variant ObjectVariant(const plat::Variant& value) {
    return plat::Variant(plat::CObj(value));
}

void RecomputeAndRedraw(const ControlRef& control) {
    control->CheckHeightScroll();
    if (control->get_AutoRedraw()) control->Redraw();
}

} // namespace tavrin
