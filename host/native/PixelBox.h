/*
 * Does the arithmetic of pixel rectangles, from rounding stage rectangles to combining boxes. A
 * box whose edges meet or cross is empty, and its width or height may then be negative, so test
 * empty() before using them.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "stage/Geometry.h"

namespace tarrow {

// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // Rounds outwards, to cover every pixel touched: 10.2 to 15.7 becomes 10 to 16.
  static PixelBox around(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.x + r.w)), static_cast<int>(std::ceil(r.y + r.h))};
  }
  // Rounds each edge by itself, halves upwards, so rectangles that share an edge value still meet.
  static PixelBox nearest(const Rect& r) {
    const auto snap = [](float value) { return static_cast<int>(std::floor(value + 0.5F)); };
    return {snap(r.x), snap(r.y), snap(r.x + r.w), snap(r.y + r.h)};
  }

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(const PixelBox& other) const { return intersection(other) == other; }
  bool overlaps(const PixelBox& other) const { return !intersection(other).empty(); }
  PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  PixelBox shifted(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }

  // Boxes that lie apart give crossed edges: 0 to 10 and 20 to 30 give left 20 and right 10, which
  // is empty.
  PixelBox intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  // An empty box must not count, or its edges would stretch the result, for instance to 0, 0.
  PixelBox united(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  bool operator==(const PixelBox&) const = default;
};

}  // namespace tarrow
