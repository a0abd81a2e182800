#include "gdi/window_surface.h"

#include "automation/error.h"
#include "gdi/dc.h"
#include "win32/window.h"

#include <map>

namespace plat {

namespace {

struct WindowDrawing {
    std::shared_ptr<Surface> surface;
    HDC hdc = 0;
};

struct ThreadSurfaces {
    std::map<HWND, WindowDrawing> windows;
    int32_t listener = 0;
    ~ThreadSurfaces() {
        for (auto& [hwnd, w] : windows) DeleteDC(w.hdc);
    }
};

// The thread's table; the window listener holds it weakly, so that a listener called late
// in the thread's end finds nothing instead of a destroyed table.
std::shared_ptr<ThreadSurfaces>& Table() {
    thread_local std::shared_ptr<ThreadSurfaces> table;
    if (!table) {
        table = std::make_shared<ThreadSurfaces>();
        std::weak_ptr<ThreadSurfaces> weak = table;
        table->listener = AddWindowListener([weak](HWND hwnd, WindowEvent event) {
            auto t = weak.lock();
            if (!t) return;
            auto it = t->windows.find(hwnd);
            if (it == t->windows.end()) return;
            if (event == WindowEvent::Destroyed) {
                DeleteDC(it->second.hdc);
                t->windows.erase(it);
            } else if (event == WindowEvent::Resized) {
                RECT client;
                if (!GetClientRect(hwnd, &client)) return;
                try {
                    it->second.surface->Resize(client.right, client.bottom);
                } catch (const VbError&) {
                    // Larger than any surface may be: the surface keeps its size, and
                    // drawing beyond it is clipped.
                }
            }
        });
    }
    return table;
}

WindowDrawing* Find(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    auto& t = *Table();
    auto it = t.windows.find(hwnd);
    if (it == t.windows.end()) {
        RECT client;
        GetClientRect(hwnd, &client);
        WindowDrawing w;
        w.surface = std::make_shared<Surface>(client.right, client.bottom);
        w.hdc = CreateSurfaceDC(w.surface);
        it = t.windows.emplace(hwnd, std::move(w)).first;
    }
    return &it->second;
}

} // namespace

std::shared_ptr<Surface> GetWindowSurface(HWND hwnd) {
    WindowDrawing* w = Find(hwnd);
    return w ? w->surface : nullptr;
}

HDC GetDC(HWND hwnd) {
    WindowDrawing* w = Find(hwnd);
    return w ? w->hdc : 0;
}

int32_t ReleaseDC(HWND hwnd, HDC hdc) {
    WindowDrawing* w = Find(hwnd);
    return w && w->hdc == hdc ? 1 : 0;
}

} // namespace plat
