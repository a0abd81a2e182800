// The window tree of the running thread: handles, create and destroy, parent and children,
// visibility and enabled state, and the window listeners.

#include "win32/window.h"

#include "win32/input.h"
#include "win32/messages.h"
#include "win32/window_state.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <mutex>

namespace plat {
namespace detail {
namespace {

// Owns the windows of each thread and the handles that name them. A handle's slot index and
// generation come from a process-wide allocator behind a mutex, while the tree itself is
// thread-local and needs no lock. Calls resolve a handle through Find, which gives null for a
// stale or foreign one. Message handlers and listeners run in the middle of creating and
// destroying, so code looks a window up again after calling them instead of trusting an earlier
// pointer.
constexpr uint32_t kMaxSlots = 0xFFFF;
constexpr uint16_t kMaxGeneration = 0x7FFF; // keeps every handle positive

// Slot 1 in generation 1 gives 0x00010001; after that window is destroyed, the slot's next handle
// is 0x00020001.
HWND MakeHandle(uint32_t index, uint16_t generation) {
    return static_cast<HWND>((uint32_t(generation) << 16) | index);
}

// Handle numbers are unique in the whole process: slot indexes and their generations come
// from one allocator, while each thread keeps the windows it created. So a handle of
// another thread, like a stale one, names no window here.
class HandleAllocator {
public:
    HWND Allocate() {
        std::lock_guard lock(mutex_);
        uint32_t index;
        // Fresh slots first, then the oldest freed: a destroyed handle's slot is reused as
        // late as possible, and then with another generation.
        if (generation_.size() <= kMaxSlots) {
            // The size is the next unused index. The last fresh slot is handed out at size 0xFFFF;
            // after that only freed slots are left, and with none of them the allocation gives 0.
            index = uint32_t(generation_.size());
            generation_.push_back(1);
        } else if (!freed_.empty()) {
            index = freed_.front();
            freed_.pop_front();
        } else {
            return 0;
        }
        return MakeHandle(index, generation_[index]);
    }
    void Release(HWND hwnd) {
        std::lock_guard lock(mutex_);
        uint32_t index = uint32_t(hwnd) & 0xFFFF;
        uint16_t& g = generation_[index];
        // The generation moves on at release and runs from 1 to 0x7FFF, then back to 1. It skips
        // 0, so the smallest handle is 0x10001 and cannot be mistaken for HWND_TOP or HWND_BOTTOM.
        g = g >= kMaxGeneration ? 1 : uint16_t(g + 1);
        freed_.push_back(uint16_t(index));
    }

private:
    std::mutex mutex_;
    std::vector<uint16_t> generation_{0}; // index 0 stays unused so that no handle is 0
    std::deque<uint16_t> freed_;
};

HandleAllocator& Allocator() {
    static HandleAllocator* allocator = new HandleAllocator; // outlives every thread's tree
    return *allocator;
}

struct Tree {
    std::unordered_map<uint32_t, std::unique_ptr<Window>> windows; // by slot index
    std::vector<HWND> topLevel;
    std::vector<std::pair<int32_t, WindowListener>> listeners;
    int32_t nextListener = 1;

    // When a thread ends, its remaining slots go back to the shared allocator. No destroy messages
    // are sent and no listeners are called here.
    ~Tree() {
        for (auto& [index, w] : windows) Allocator().Release(w->handle);
    }
};

thread_local Tree tree;

void Notify(HWND hwnd, WindowEvent event) {
    // Working on a copy also means that a listener removed during the round still hears this
    // event, and one added hears only later ones.
    auto listeners = tree.listeners; // a listener may remove itself
    for (auto& [id, fn] : listeners) fn(hwnd, event);
}

// Must run while w.parent still names the list that holds the window, so before the parent is
// changed or freed.
void Unlink(Window& w) {
    auto& list = SiblingList(w.parent);
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
}

// Deletes the Window object, so pointers and references to it dangle afterwards.
void FreeSlot(HWND hwnd) {
    tree.windows.erase(uint32_t(hwnd) & 0xFFFF);
    Allocator().Release(hwnd);
}

void DestroyTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    // Each destroyed child unlinks itself from w->children, so the loop walks a copy. A child that
    // is already gone is skipped by the recursive call's own lookup.
    auto children = w->children;
    for (HWND child : children) DestroyTree(child);
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    Notify(hwnd, WindowEvent::Destroyed);
    ForgetWindowInput(hwnd);
    ForgetWindowTimers(hwnd);
    w = Find(hwnd);
    // Children created by a destroy handler go with their parent.
    while (w && !w->children.empty()) {
        DestroyTree(w->children.front());
        w = Find(hwnd);
    }
    if (!w) return;
    Unlink(*w);
    FreeSlot(hwnd);
}

// Marks the whole subtree before the first message goes out. From then on destroy handlers can
// neither create or move windows into it, nor set its window timers, nor start a second
// DestroyWindow on a part of it.
void MarkDestroying(Window& w) {
    w.destroying = true;
    for (HWND child : w.children)
        if (Window* c = Find(child)) MarkDestroying(*c);
}

} // namespace

Window* Find(HWND hwnd) {
    if (hwnd <= 0) return nullptr;
    auto it = tree.windows.find(uint32_t(hwnd) & 0xFFFF);
    // The slot may hold a later window by now, so the full handle, generation included, has to
    // match.
    if (it == tree.windows.end() || it->second->handle != hwnd) return nullptr;
    return it->second.get();
}

std::vector<HWND>& TopLevel() { return tree.topLevel; }

// A non-zero parent must be a live window of this thread, as the lookup is not checked here. The
// reference lasts only as long as that parent.
std::vector<HWND>& SiblingList(HWND parent) {
    if (parent == 0) return tree.topLevel;
    return Find(parent)->children;
}

// Listeners come first so that they have adapted to the new size when the WM_SIZE handler runs.
void ClientSizeChanged(HWND hwnd) {
    Notify(hwnd, WindowEvent::Resized);
    if (Window* w = Find(hwnd)) SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(w->ClientWidth(), w->ClientHeight()));
}

} // namespace detail

using detail::Find;
using detail::Window;

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, int32_t id,
                     HINSTANCE, LPARAM param) {
    if (!className) return 0;
    detail::WindowClass info;
    if (!detail::FindClass(className, info)) return 0;
    if (parent != 0) {
        Window* p = Find(parent);
        if (!p || p->destroying) return 0;
    } else if (style & WS_CHILD) {
        return 0;
    }
    HWND h = detail::Allocator().Allocate();
    if (h == 0) return 0;
    auto w = std::make_unique<Window>();
    w->handle = h;
    w->className = info.name;
    w->text = windowName ? windowName : "";
    w->style = style;
    w->exStyle = exStyle;
    w->parent = parent;
    w->rect = detail::ClampedRect(x, y, width, height);
    w->procCookie = ProcCookie(info.proc);
    w->id = id;
    w->cursor = info.cursor;
    // The window is entered in the table and its sibling list before anyone is told, so listeners
    // and the WM_CREATE handler can already use the handle.
    detail::tree.windows[uint32_t(h) & 0xFFFF] = std::move(w);
    auto& siblings = detail::SiblingList(parent);
    siblings.insert(siblings.begin(), h);
    detail::Notify(h, WindowEvent::Created);
    if (SendMessageA(h, WM_CREATE, 0, param) == -1) {
        DestroyWindow(h);
        return 0;
    }
    // The WM_CREATE handler may have destroyed the window without returning -1.
    return IsWindow(h) ? h : 0;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->destroying) return FALSE_;
    detail::MarkDestroying(*w);
    detail::DestroyTree(hwnd);
    return TRUE_;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) ? TRUE_ : FALSE_; }

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->parent : 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = Find(hwnd);
    // The walk starts at the parent, so a window is not its own child, and it ends at a top-level
    // window, so parent 0 gives FALSE.
    while (w && w->parent != 0) {
        if (w->parent == parent) return TRUE_;
        w = Find(w->parent);
    }
    return FALSE_;
}

HWND SetParent(HWND hwnd, HWND newParent) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    if (newParent != 0) {
        Window* p = Find(newParent);
        // Refusing descendants keeps the tree free of cycles: if A contains B, putting A under B
        // would leave both unreachable from the top and make walks up the parents endless.
        if (!p || p->destroying || newParent == hwnd || IsChild(hwnd, newParent)) return 0;
    }
    HWND old = w->parent;
    detail::Unlink(*w);
    w->parent = newParent;
    auto& siblings = detail::SiblingList(newParent);
    siblings.insert(siblings.begin(), hwnd);
    // Also 0 when a top-level window was moved successfully, so the result alone does not tell
    // success from failure.
    return old;
}

std::vector<HWND> ChildWindows(HWND parent) {
    // Callers get a copy and may change the tree while going through it.
    if (parent == 0) return detail::tree.topLevel;
    Window* w = Find(parent);
    return w ? w->children : std::vector<HWND>{};
}

BOOL ShowWindow(HWND hwnd, int32_t command) {
    Window* w = Find(hwnd);
    if (!w) return FALSE_;
    bool was = (w->style & WS_VISIBLE) != 0;
    // Every command other than SW_HIDE just shows the window.
    bool show = command != SW_HIDE;
    if (was != show) {
        w->style = show ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
        SendMessageA(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
    }
    return was ? TRUE_ : FALSE_;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return FALSE_;
    // The walk ends after a top-level window, whose parent 0 is not found.
    for (; w; w = Find(w->parent))
        if (!(w->style & WS_VISIBLE)) return FALSE_;
    return TRUE_;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (!w) return FALSE_;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // One value says disabled and the other enable, so equal means a change: a disabled window
    // (true) with enable 1, or an enabled one (false) with enable 0.
    if (wasDisabled == bool(enable)) {
        w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
        // A disabled window's descendants take no input either, the capture included.
        const HWND capture = GetCapture();
        if (!enable && capture && (capture == hwnd || IsChild(hwnd, capture))) ReleaseCapture();
        if (!enable && GetFocus() == hwnd) SetFocus(0);
        SendMessageA(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    }
    return wasDisabled ? TRUE_ : FALSE_;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE_ : FALSE_;
}

std::string GetClassName(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->className : std::string();
}

std::string GetWindowTextA(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->text : std::string();
}

BOOL SetWindowTextA(HWND hwnd, const char* text) {
    Window* w = Find(hwnd);
    if (!w) return FALSE_;
    w->text = text ? text : "";
    return TRUE_;
}

int32_t AddWindowListener(WindowListener listener) {
    // Ids count up from 1 within the thread, so an id must be removed on the thread that added it.
    int32_t id = detail::tree.nextListener++;
    detail::tree.listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoveWindowListener(int32_t id) {
    auto& l = detail::tree.listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

} // namespace plat
