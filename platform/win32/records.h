#pragma once
// Records that tests and hosts read back (message boxes shown, programs started, sounds
// asked for): only the newest `limit` are kept, so that a long run keeps bounded memory.

#include <cstddef>
#include <deque>
#include <utility>

namespace plat {

template <class T>
void KeepNewest(std::deque<T>& records, T record, size_t limit) {
    while (!records.empty() && records.size() >= limit) records.pop_front();
    records.push_back(std::move(record));
}

} // namespace plat
