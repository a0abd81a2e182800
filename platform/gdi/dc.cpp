#include "gdi/dc.h"

#include "gdi/sys_color.h"

#include <mutex>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Handle layout: bits 0-15 slot number + 1, bits 16-30 generation (1 to 0x7FFF).
constexpr uint32_t kMaxSlots = 0xFFFF;

// The generation outlives deletion, unlike the state; that is how a reused slot tells old handles
// from new ones.
struct Slot {
    uint32_t generation = 0;
    bool used = false;
    DcState state;
};

struct DcTable {
    std::mutex mutex;
    std::vector<Slot> slots;
    std::vector<uint32_t> free;

    // Call with the mutex held, and drop the pointer before releasing it, since a growing vector
    // moves its slots. Handle 0x00020001 means index 0, generation 2. Low bits of zero wrap to a
    // huge index, which the size test rejects.
    Slot* Find(HDC hdc) {
        const uint32_t h = uint32_t(hdc);
        const uint32_t index = (h & 0xFFFF) - 1, generation = h >> 16;
        if (hdc <= 0 || index >= slots.size()) return nullptr;
        Slot& s = slots[index];
        return s.used && s.generation == generation ? &s : nullptr;
    }
};

DcTable& Table() {
    static DcTable table;
    return table;
}

// Runs `f` on the live slot of `hdc` under the table's lock; returns `fail` otherwise.
template <class R, class F> R WithSlot(HDC hdc, R fail, F f) {
    DcTable& t = Table();
    // The mutex is not recursive, so `f` must not call anything that locks the table again.
    std::lock_guard lock(t.mutex);
    Slot* s = t.Find(hdc);
    if (!s || s->state.surface.expired()) return fail;
    return f(s->state);
}

} // namespace

HDC CreateSurfaceDC(const std::shared_ptr<Surface>& surface) {
    if (!surface) return 0;
    DcTable& t = Table();
    std::lock_guard lock(t.mutex);
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        if (t.slots.size() >= kMaxSlots) return 0;
        index = uint32_t(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[index];
    // Runs from 1 to 0x7FFF and back to 1, which keeps the handle positive and nonzero. The first
    // handle of slot 0 is 0x00010001, the next after a deletion 0x00020001.
    s.generation = s.generation % 0x7FFF + 1;
    s.used = true;
    s.state = DcState{};
    s.state.surface = surface;
    return HDC((s.generation << 16) | (index + 1));
}

// Uses Find rather than WithSlot so that a context can still be deleted after its surface is gone.
// A second deletion finds the slot unused and fails.
BOOL DeleteDC(HDC hdc) {
    DcTable& t = Table();
    std::lock_guard lock(t.mutex);
    Slot* s = t.Find(hdc);
    if (!s) return FALSE_;
    s->used = false;
    s->state = DcState{};
    t.free.push_back((uint32_t(hdc) & 0xFFFF) - 1);
    return TRUE_;
}

std::optional<DcState> GetDCState(HDC hdc) {
    return WithSlot(hdc, std::optional<DcState>{},
                    [](DcState& s) { return std::optional<DcState>(s); });
}

// The last owner may let go between the expiry test and lock(), so this can still give null, the
// same as the failure value.
std::shared_ptr<Surface> GetDCSurface(HDC hdc) {
    return WithSlot(hdc, std::shared_ptr<Surface>{}, [](DcState& s) { return s.surface.lock(); });
}

namespace {
// The colour is stored as given but returned translated. Testing it before storing is what allows
// the stored value to be dereferenced without a check here and in ReadColor.
COLORREF SwapColor(HDC hdc, OLE_COLOR DcState::*field, OLE_COLOR color) {
    if (!TryTranslateColor(color)) return CLR_INVALID;
    return WithSlot(hdc, CLR_INVALID, [&](DcState& s) {
        const COLORREF old = *TryTranslateColor(s.*field);
        s.*field = color;
        return old;
    });
}

COLORREF ReadColor(HDC hdc, OLE_COLOR DcState::*field) {
    return WithSlot(hdc, CLR_INVALID, [&](DcState& s) { return *TryTranslateColor(s.*field); });
}

// Valid modes start at 1, which leaves 0 free to mean failure.
int32_t SwapMode(HDC hdc, int32_t DcState::*field, int32_t mode, int32_t lo, int32_t hi) {
    if (mode < lo || mode > hi) return 0;
    return WithSlot(hdc, 0, [&](DcState& s) { return std::exchange(s.*field, mode); });
}

int32_t ReadMode(HDC hdc, int32_t DcState::*field) {
    return WithSlot(hdc, 0, [&](DcState& s) { return s.*field; });
}
} // namespace

COLORREF SetTextColor(HDC hdc, OLE_COLOR color) { return SwapColor(hdc, &DcState::textColor, color); }
COLORREF GetTextColor(HDC hdc) { return ReadColor(hdc, &DcState::textColor); }
COLORREF SetBkColor(HDC hdc, OLE_COLOR color) { return SwapColor(hdc, &DcState::bkColor, color); }
COLORREF GetBkColor(HDC hdc) { return ReadColor(hdc, &DcState::bkColor); }
int32_t SetBkMode(HDC hdc, int32_t mode) { return SwapMode(hdc, &DcState::bkMode, mode, 1, 2); }
int32_t GetBkMode(HDC hdc) { return ReadMode(hdc, &DcState::bkMode); }
int32_t SetStretchBltMode(HDC hdc, int32_t mode) {
    return SwapMode(hdc, &DcState::stretchMode, mode, 1, 4);
}
int32_t GetStretchBltMode(HDC hdc) { return ReadMode(hdc, &DcState::stretchMode); }

BOOL SetDCFont(HDC hdc, const FontSpec& font) {
    return WithSlot(hdc, FALSE_, [&](DcState& s) {
        s.font = font;
        return TRUE_;
    });
}

} // namespace plat
