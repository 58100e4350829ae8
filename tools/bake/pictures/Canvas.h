#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/bake/pictures/Drawing.h"

namespace tarrow::bake {

// Whole pixels of a canvas.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;

  Box box() const { return Box::sized(x, y, width, height); }
};

// An image to draw on, clear at first, in premultiplied 0xaarrggbb.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Box box() const { return Box::sized(0, 0, width_, height_); }
  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(context()); }

  uint32_t* row(int y) { return pixels_.data() + std::ptrdiff_t(y) * width_; }
  const uint32_t* row(int y) const { return pixels_.data() + std::ptrdiff_t(y) * width_; }

  void setTransform(const Matrix& matrix);
  void addRectangle(const Box& box);
  // Narrows the context's clip, and leaves it without a transform.
  void clip(const std::vector<Crop>& crops, const Matrix& toPixels);
  // Stretches another canvas over a box, under the present transform.
  void draw(const Canvas& image, const Box& box, double alpha = 1);

  // The smallest box around all that is painted within `area`.
  PixelBox paintedPart(const PixelBox& area) const;
  Canvas cutOut(const PixelBox& area) const;

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_{nullptr, cairo_destroy};
};

constexpr uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

}  // namespace tarrow::bake
