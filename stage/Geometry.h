#pragma once

namespace tarrow {

struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  Point center() const { return {x + w / 2, y + h / 2}; }
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the moved rectangle.
  Rect apply(const Rect& rect) const;
  // `inner` first, then this.
  Matrix operator*(const Matrix& inner) const;
  Matrix inverse() const;

  bool operator==(const Matrix&) const = default;
};

// A matrix in the terms that the game moves clips by: scale and shear, then turn, then shift.
struct Placement {
  Point position;
  float rotation = 0;  // degrees, clockwise
  float scaleX = 1;
  float scaleY = 1;
  float shear = 0;

  static Placement of(const Matrix& matrix);
  Matrix matrix() const;
};

// The whole picture, which a host stretches to its screen.
inline constexpr Rect kStageArea{0, 0, 1280, 720};

}  // namespace tarrow
