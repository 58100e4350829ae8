/*
 * Keeps entries in a list, latest use first, and searches it from the front, which suits small
 * capacities. The capacity must be at least 1, since get() returns the front entry after trimming.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

namespace tarrow {

// Remembers the few values that were asked for last. Keys need only ==.
template <class Key, class Value>
class RecentCache {
 public:
  explicit RecentCache(std::size_t capacity) : capacity_(capacity) {}

  template <class Make>
  Value get(const Key& key, Make make) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, found);
    } else {
      // If make() throws, nothing has been added.
      entries_.emplace_front(key, make());
      if (entries_.size() > capacity_) entries_.pop_back();
    }
    return entries_.front().second;
  }

 private:
  using Entry = std::pair<Key, Value>;

  std::size_t capacity_;
  std::list<Entry> entries_;
};

}  // namespace tarrow
