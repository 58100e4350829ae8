/*
 * Computes with axis-aligned boxes and affine matrices in double precision. Boxes are kept as
 * edges, so an impossible overlap simply shows as a negative size, and matrices are composed from
 * simple steps that apply from right to left.
 */
#include "tools/bake/base/Geometry.h"

#include <algorithm>

namespace tarrow::bake {

// Allows 1e-4 on each side, so a box ending at 100.00005 still fits in one ending at 100.
bool Box::contains(const Box& other) const {
  const Box lenient = grown(1e-4, 1e-4);
  return lenient.left <= other.left && lenient.top <= other.top && lenient.right >= other.right &&
         lenient.bottom >= other.bottom;
}

// Boxes that do not meet give right < left or bottom < top, which empty() reports.
Box Box::intersected(const Box& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

// Skipping empty boxes lets a default Box start a running union without dragging it to the origin.
Box Box::united(const Box& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

// Moves the corner of `from` to the origin, scales, then moves to the corner of `to`. `from` must
// have a width and a height, as both are divisors.
Matrix Matrix::mapping(const Box& from, const Box& to) {
  return translation(to.left, to.top) *
         scaling(to.width() / from.width(), to.height() / from.height()) *
         translation(-from.left, -from.top);
}

Matrix Matrix::fitting(const Box& from, const Box& to) {
  const double scale = std::min(to.width() / from.width(), to.height() / from.height());
  // Growing by a negative amount trims the spare room equally on both sides. Fitting 100 x 50 into
  // 200 x 200 gives scale 2 and trims 50 from top and bottom, leaving 200 x 100.
  return mapping(from, to.grown((from.width() * scale - to.width()) / 2,
                                (from.height() * scale - to.height()) / 2));
}

Matrix Matrix::operator*(const Matrix& inner) const {
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
          b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

// Needs a determinant other than zero.
Matrix Matrix::inverse() const {
  const double k = 1 / determinant();
  return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
}

Box Matrix::bounds(const Box& box) const {
  if (box.empty()) return {};
  // Each coordinate is an x term plus a y term, so their extremes can be found separately instead
  // of trying four corners. The minimum and maximum also cover negative factors: mirroring 10 to
  // 30 gives -30 to -10.
  const auto span = [&](double fromX, double fromY, double offset) {
    const double x1 = fromX * box.left, x2 = fromX * box.right;
    const double y1 = fromY * box.top, y2 = fromY * box.bottom;
    return std::pair{std::min(x1, x2) + std::min(y1, y2) + offset,
                     std::max(x1, x2) + std::max(y1, y2) + offset};
  };
  const auto [left, right] = span(a, c, e);
  const auto [top, bottom] = span(b, d, f);
  return {left, top, right, bottom};
}

}  // namespace tarrow::bake
