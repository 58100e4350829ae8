/*
 * Computes with rectangles and affine matrices, and converts matrices to and from placements.
 * Placement::of() splits a matrix into the turn, scale and shear that Placement::matrix() puts
 * together again, so the two must change together.
 */
#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarrow {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Rect between(float left, float top, float right, float bottom) {
  return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  const Rect shared =
      between(std::max(x, other.x), std::max(y, other.y), std::min(x + w, other.x + other.w),
              std::min(y + h, other.y + other.h));
  // Rectangles that merely touch share nothing: {0, 0, 10, 10} and {10, 0, 5, 5} leave a width of
  // 0 and give Rect{}.
  return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
  // An empty rectangle adds nothing; counting its corner would stretch the box to reach it.
  if (empty()) return other;
  if (other.empty()) return *this;
  return between(std::min(x, other.x), std::min(y, other.y), std::max(x + w, other.x + other.w),
                 std::max(y + h, other.y + other.h));
}

Rect Matrix::apply(const Rect& rect) const {
  const Point corner = apply(Point{rect.x, rect.y});
  const Point across{a * rect.w, b * rect.w};
  const Point down{c * rect.h, d * rect.h};
  // Sides that run left or up pull the corner back. A quarter turn (a 0, b 1, c -1, d 0) of {0, 0,
  // 4, 2} puts down at (-2, 0) and gives {-2, 0, 2, 4}.
  return {corner.x + std::min(across.x, 0.F) + std::min(down.x, 0.F),
          corner.y + std::min(across.y, 0.F) + std::min(down.y, 0.F),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Matrix Matrix::inverse() const {
  // Must not be 0, as it is for a placement with either scale at 0.
  const float det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Placement Placement::of(const Matrix& m) {
  // The turn is read from the x axis and scaleX is never negative, so a mirror image shows in
  // scaleY: a -1, d 1 becomes a turn of 180 degrees with scaleY -1.
  const float angle = std::atan2(m.b, m.a);
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  const float scaleY = m.d * cos - m.c * sin;
  return {.position = {m.tx, m.ty},
          .rotation = angle / kRadiansPerDegree,
          .scaleX = std::hypot(m.a, m.b),
          .scaleY = scaleY,
          .shear = scaleY == 0 ? 0 : (m.c * cos + m.d * sin) / scaleY};
}

Matrix Placement::matrix() const {
  const Matrix shape{scaleX, 0, shear * scaleY, scaleY, position.x, position.y};
  if (rotation == 0) return shape;
  const float cos = std::cos(rotation * kRadiansPerDegree);
  const float sin = std::sin(rotation * kRadiansPerDegree);
  return Matrix{cos, sin, -sin, cos, position.x, position.y} * Matrix{shape.a, 0, shape.c, shape.d};
}

}  // namespace tarrow
