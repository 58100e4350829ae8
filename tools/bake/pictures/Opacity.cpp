/*
 * Decides whether an image counts as opaque by scanning it in reading order, tolerating a small
 * share of pixels that are not solid, but no 3 by 3 square made up of them.
 */
#include "tools/bake/pictures/Opacity.h"

#include <algorithm>

namespace tarrow::bake {
namespace {

constexpr double kLargestShareOfSeams = 0.002;
constexpr int kSmallestHole = 3;  // pixels across and down

bool isSolid(uint32_t pixel) { return alphaOf(pixel) >= 250; }

bool holeStartsAt(const Canvas& image, int x, int y) {
  if (x + kSmallestHole > image.width() || y + kSmallestHole > image.height()) return false;
  for (int row = y; row < y + kSmallestHole; ++row) {
    if (std::any_of(image.row(row) + x, image.row(row) + x + kSmallestHole, isSolid)) return false;
  }
  return true;
}

}  // namespace

bool isOpaque(const Canvas& image) {
  // A 1000 by 1000 image may have 2000 such pixels and fails at the 2001st; with fewer than 500
  // pixels in all, the first one fails.
  int allowance = int(kLargestShareOfSeams * image.width() * image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isSolid(image.row(y)[x])) continue;
      if (--allowance < 0 || holeStartsAt(image, x, y)) return false;
    }
  }
  return true;
}

}  // namespace tarrow::bake
