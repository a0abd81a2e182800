#include "runtime/App.h"

namespace tavrin {

namespace {
// The module handle the library reports; a fixed value, as the library is loaded once.
constexpr plat::HINSTANCE kInstance = 0x10000000;
} // namespace

const plat::Ref<plat::Application>& App() {
    static const plat::Ref<plat::Application> app =
        plat::MakeRef<plat::Application>(kLibraryName, reinterpret_cast<const void*>(&App), int16_t(2),
                                         int16_t(8), int16_t(0), kInstance);
    return app;
}

} // namespace tavrin
