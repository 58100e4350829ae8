#pragma once

#include <cairo.h>

#include "host/native/Bitmap.h"
#include "stage/DrawList.h"

namespace tarrow {

// A Cairo context that paints one area of a bitmap.
class Brush {
 public:
  // The bitmap stands for the pixels `place` of the canvas, in which all else is measured.
  Brush(Bitmap& target, const PixelBox& place, const PixelBox& area)
      : context_(cairo_create(target.surface())) {
    cairo_translate(context_, -place.left, -place.top);
    cairo_rectangle(context_, area.left, area.top, area.width(), area.height());
    cairo_clip(context_);
  }
  explicit Brush(Bitmap& target) : Brush(target, target.box(), target.box()) {}
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  ~Brush() { cairo_destroy(context_); }

  operator cairo_t*() const { return context_; }

  void transform(const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(context_, &matrix);
  }
  void setColor(Color color, float alpha) {
    const auto channel = [color](int shift) { return ((color >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(context_, channel(16), channel(8), channel(0), alpha);
  }

 private:
  cairo_t* context_;
};

}  // namespace tarrow
