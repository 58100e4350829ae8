#pragma once

#include <limits>
#include <utility>
#include <vector>

namespace tarrow::bake {

// A set of frame numbers.
class Frames {
 public:
  using Range = std::pair<int, int>;  // first and last
  static constexpr int kEnd = std::numeric_limits<int>::max();

  // All frames.
  Frames() = default;
  explicit Frames(std::vector<Range> ranges);

  // In order, and neither overlapping nor touching.
  const std::vector<Range>& ranges() const { return ranges_; }
  bool empty() const { return ranges_.empty(); }
  bool contains(int frame) const;
  Frames intersected(const Frames& other) const;
  bool operator==(const Frames&) const = default;

 private:
  std::vector<Range> ranges_{{1, kEnd}};
};

}  // namespace tarrow::bake
