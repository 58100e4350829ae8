/*
 * Wraps a Cairo context that draws directly into the canvas's own pixel array. Drawing goes
 * through the context, while paintedPart() and cutOut() read the array row by row.
 */
#include "tools/bake/pictures/Canvas.h"

#include <algorithm>

namespace tarrow::bake {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * height) {
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  context_.reset(cairo_create(image));
  // The context holds its own reference, so the surface lives as long as the context does.
  cairo_surface_destroy(image);
}

void Canvas::setTransform(const Matrix& m) {
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_set_matrix(context(), &matrix);
}

void Canvas::addRectangle(const Box& box) {
  cairo_rectangle(context(), box.left, box.top, box.width(), box.height());
}

void Canvas::clip(const std::vector<Crop>& crops, const Matrix& toPixels) {
  for (const Crop& crop : crops) {
    setTransform(toPixels * crop.placement);
    addRectangle(crop.box);
    // Each clip narrows the one before, so only what lies inside all the crops remains. It stays
    // in force after this method returns.
    cairo_clip(context());
  }
  setTransform({});
}

void Canvas::draw(const Canvas& image, const Box& box, double alpha) {
  cairo_t* cr = context();
  cairo_save(cr);
  // The paint below fills the whole clip, so this rectangle is what confines the image to the box.
  addRectangle(box);
  cairo_clip(cr);
  cairo_translate(cr, box.left, box.top);
  cairo_scale(cr, box.width() / image.width(), box.height() / image.height());
  cairo_set_source_surface(cr, image.surface(), 0, 0);
  // Repeats the border pixels outward, so that scaling does not blend the edges with transparency.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

PixelBox Canvas::paintedPart(const PixelBox& area) const {
  // The bounds start inside out, so an area with nothing painted ends with left >= right and gives
  // an empty box.
  int left = width_, right = 0, top = height_, bottom = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    int first = area.x, end = area.x + area.width;
    while (first < end && row(y)[first] == 0) ++first;
    // Past this check the row has a painted pixel, which is sure to stop the scan from the right.
    if (first == end) continue;
    while (row(y)[end - 1] == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // Right and bottom are exclusive: paint in columns 3 to 7 and rows 2 to 4 gives x 3, y 2, width
  // 5, height 3.
  return left < right ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

Canvas Canvas::cutOut(const PixelBox& area) const {
  Canvas piece(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    // Rows are copied without a bounds check, so the area must lie within the canvas.
    std::copy_n(row(area.y + y) + area.x, area.width, piece.row(y));
  }
  return piece;
}

}  // namespace tarrow::bake
