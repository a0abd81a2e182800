/*
 * Runs the families in output order; AddAboutPictures must follow AddHandPointer, whose picture it
 * copies from the list.
 */
#include "catalogue.h"

namespace artwork {

Catalogue PaintAll(const std::string& font) {
    Catalogue all;
    AddHeaderButtons(all);
    AddHandPointer(all);
    AddToolboxBitmap(all);
    AddThumbPictures(all);
    AddArrowButtons(all);
    AddWheelPicture(all);
    AddAboutPictures(all, font);
    return all;
}

} // namespace artwork
