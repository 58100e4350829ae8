/*
 * Keeps a set of frames as sorted, separate ranges. The constructor does all the tidying, and
 * intersected() relies on it.
 */
#include "tools/bake/clips/Frames.h"

#include <algorithm>

namespace tarrow::bake {

Frames::Frames(std::vector<Range> ranges) : ranges_() {
  std::ranges::sort(ranges);
  for (const auto& [first, last] : ranges) {
    if (first > last) continue;
    // Subtracting from `first` avoids the overflow of kEnd + 1. Ranges 1-3 and 4-6 touch, so they
    // become 1-6.
    if (!ranges_.empty() && first - 1 <= ranges_.back().second) {
      ranges_.back().second = std::max(ranges_.back().second, last);
    } else {
      ranges_.emplace_back(first, last);
    }
  }
}

bool Frames::contains(int frame) const {
  return std::ranges::any_of(
      ranges_, [&](const Range& range) { return range.first <= frame && frame <= range.second; });
}

Frames Frames::intersected(const Frames& other) const {
  std::vector<Range> shared;
  for (const Range& ours : ranges_) {
    for (const Range& theirs : other.ranges_) {
      // Ranges that do not meet come out reversed, and the constructor drops them.
      shared.emplace_back(std::max(ours.first, theirs.first), std::min(ours.second, theirs.second));
    }
  }
  return Frames(std::move(shared));
}

}  // namespace tarrow::bake
