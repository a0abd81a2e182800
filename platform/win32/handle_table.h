#pragma once
// Inside the windows layer only: process-wide tables of open handles (registry keys, file
// searches, process snapshots). All tables draw from one counter, so a handle is never
// reused and never names an object of another kind.

#include "win32/errors.h"
#include "win32/types.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat::detail {

inline std::atomic<HANDLE> nextHandle{0x100};

template <class T> class HandleTable {
public:
    HANDLE Add(T value) {
        std::lock_guard lock(mutex_);
        HANDLE h = nextHandle++;
        items_.emplace(h, std::move(value));
        return h;
    }
    // Calls f(T&) under the table's lock; false when the handle is not open.
    template <class F> bool Use(HANDLE h, F&& f) {
        std::lock_guard lock(mutex_);
        auto it = items_.find(h);
        if (it == items_.end()) return false;
        f(it->second);
        return true;
    }
    bool Remove(HANDLE h) {
        std::lock_guard lock(mutex_);
        return items_.erase(h) != 0;
    }

private:
    std::mutex mutex_;
    std::unordered_map<HANDLE, T> items_;
};

// The entries of a search or snapshot handle, handed out one by one.
template <class T> struct Listing {
    std::vector<T> entries;
    size_t next = 0;
};

// Copies the next entry (the first when `restart`) of an open listing into *out. FALSE with
// ERROR_INVALID_HANDLE for a handle that is not open, ERROR_NO_MORE_FILES at the end.
template <class T> BOOL NextEntry(HandleTable<Listing<T>>& table, HANDLE h, T* out, bool restart) {
    BOOL found = FALSE_;
    bool open = table.Use(h, [&](Listing<T>& l) {
        if (restart) l.next = 0;
        if (l.next < l.entries.size() && out) {
            *out = l.entries[l.next++];
            found = TRUE_;
        }
    });
    if (!open)
        SetLastError(ERROR_INVALID_HANDLE);
    else if (!found)
        SetLastError(ERROR_NO_MORE_FILES);
    return found;
}

// Closes a handle of the table; FALSE with ERROR_INVALID_HANDLE when it is not open.
template <class T> BOOL CloseEntry(HandleTable<T>& table, HANDLE h) {
    if (table.Remove(h)) return TRUE_;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE_;
}

} // namespace plat::detail
