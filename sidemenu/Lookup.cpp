/*
 * Separates an absent icon from an object of the wrong kind, and finds an object's position by
 * walking the collection from 1.
 */
#include "sidemenu/Lookup.h"

namespace tavrin {

plat::Ref<plat::StdPicture> PictureOf(const plat::Variant& icon) {
    if (!icon.IsObject()) return nullptr;
    const plat::Ref<plat::Object>& object = icon.AsObject();
    if (!object) return nullptr;
    plat::Ref<plat::StdPicture> picture = plat::RefCast<plat::StdPicture>(object);
    if (!picture) plat::Raise(plat::err::InvalidPicture);
    return picture;
}

int32_t PositionOf(const plat::Collection& collection, const plat::Object& object) {
    for (int32_t i = 1; i <= collection.Count(); ++i) {
        plat::Variant entry = collection.Item(i);
        // Compares addresses, so an object entered twice gives its first position.
        if (entry.IsObject() && entry.AsObject().get() == &object) return i;
    }
    plat::Raise(plat::err::SubscriptOutOfRange);
}

} // namespace tavrin
