#include "catalogue.h"

namespace artwork {

Catalogue PaintAll() {
    Catalogue all;
    AddHeaderButtons(all);
    AddHandPointer(all);
    AddToolboxBitmap(all);
    AddThumbPictures(all);
    AddArrowButtons(all);
    AddWheelPicture(all);
    return all;
}

} // namespace artwork
