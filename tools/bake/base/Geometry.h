#pragma once

#include <cmath>

namespace tarrow::bake {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  static Box sized(double x, double y, double width, double height) {
    return {x, y, x + width, y + height};
  }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool empty() const { return right - left < 1e-6 || bottom - top < 1e-6; }
  bool contains(const Box& other) const;
  Box grown(double x, double y) const { return {left - x, top - y, right + x, bottom + y}; }
  Box intersected(const Box& other) const;
  Box united(const Box& other) const;
};

inline constexpr Box kStage{0, 0, 1280, 720};

// An affine transform, its members in SVG's order. `outer * inner` applies `inner` first.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  // Stretches `from` over `to`.
  static Matrix mapping(const Box& from, const Box& to);
  // Centres `from` in `to`, as large as it goes without changing its shape.
  static Matrix fitting(const Box& from, const Box& to);

  Matrix operator*(const Matrix& inner) const;
  Matrix inverse() const;
  Box bounds(const Box& box) const;
  double determinant() const { return a * d - b * c; }
  double scaleX() const { return std::hypot(a, b); }
  double scaleY() const { return std::hypot(c, d); }
  bool upright() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }
};

// Drops the noise of arithmetic, so that equal things compare, print and hash alike.
inline double tidy(double value) { return std::round(value * 1e6) / 1e6 + 0.0; }

}  // namespace tarrow::bake
