// The real pointer: the system arrow, or a colour cursor made from a control's picture.

#include "display/live.h"

#include "win32/input.h"

#include <memory>

namespace plat::display::detail {
namespace {

struct Cursors {
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* custom = nullptr;
    std::shared_ptr<const CursorPicture> picture; // the one `custom` was made from
    SDL_Cursor* shown = nullptr;
};

thread_local Cursors tCursors;

SDL_Cursor* MakeCursor(const CursorPicture& p) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int32_t y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int32_t x = 0; x < p.width; ++x) {
            const size_t i = size_t(y) * size_t(p.width) + size_t(x);
            const uint32_t c = p.pixels[i]; // 0x00BBGGRR
            const uint32_t a = p.alpha.empty() ? 255 : p.alpha[i];
            row[x] = a << 24 | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, p.hotX, p.hotY);
    SDL_FreeSurface(s);
    return cursor;
}

} // namespace

void UpdateCursor() {
    Cursors& c = tCursors;
    std::shared_ptr<const CursorPicture> picture = CurrentCursorPicture();
    SDL_Cursor* wanted = nullptr;
    if (picture && picture->width > 0 && picture->height > 0 &&
        picture->pixels.size() == size_t(picture->width) * size_t(picture->height)) {
        // Runs after every pump: the pixels are compared only when another control's
        // picture comes (a control keeps one picture per icon).
        if (picture != c.picture && (!c.picture || *c.picture != *picture)) {
            if (c.custom && c.shown == c.custom) c.shown = nullptr;
            if (c.custom) SDL_FreeCursor(c.custom);
            c.custom = MakeCursor(*picture);
            c.picture = picture;
        }
        wanted = c.custom;
    }
    if (!wanted) {
        if (!c.arrow) c.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        wanted = c.arrow;
    }
    if (wanted && wanted != c.shown) {
        SDL_SetCursor(wanted);
        c.shown = wanted;
    }
}

void FreeCursors() {
    Cursors& c = tCursors;
    if (c.custom) SDL_FreeCursor(c.custom);
    if (c.arrow) SDL_FreeCursor(c.arrow);
    c = Cursors{};
}

} // namespace plat::display::detail
