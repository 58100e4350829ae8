/*
 * Turns figures, listed from back to front, into pixels. Each figure gets a fresh Brush clipped to
 * its own bounds and to the area, so no transform, source or clip carries over to the next. Texts
 * and glowing shapes are first made into bitmaps, which are cached and then laid on the target.
 * The parts of a glowing shape go through the same loop, with its bitmap as the target.
 */
#include "host/native/Compositor.h"

#include <algorithm>
#include <cmath>

#include "host/native/Halo.h"
#include "host/native/TextLayout.h"

namespace tarrow {
namespace {

// Below this scale the quick filter skips pixels, and fine lines break up.
constexpr float kQuickFilterLimit = 0.6F;

// The bitmap's first pixel is the corner of the lettering's box, which may lie at negative
// coordinates. Alpha is left to the painting, so a text that fades reuses its coverage.
Bitmap coverageOf(const Lettering& lettering) {
  const PixelBox box = lettering.box();
  Bitmap coverage(Bitmap::Format::Coverage, box.width(), box.height());
  Brush brush(coverage, box, box);
  brush.transform(lettering.matrix);
  TextLayout(lettering.text, lettering.style).trace(brush);
  cairo_fill(brush);
  return coverage;
}

}  // namespace

void Compositor::repaint(Bitmap& canvas, const PixelBox& area, std::span<const Figure> figures) {
  // Searched from the front, since whatever lies behind the foremost covering figure cannot be
  // seen.
  const auto backdrop = std::find_if(figures.rbegin(), figures.rend(), [&](const Figure& figure) {
    return figure.opaque && figure.bounds.contains(area);
  });
  if (backdrop == figures.rend()) {
    // A new Cairo context has opaque black as its source.
    cairo_paint(Brush(canvas, canvas.box(), area));
  } else {
    // Keeps the backdrop and all in front of it. If it is the third of five, it lies 2 steps from
    // the front and the last 3 figures remain.
    figures = figures.last(backdrop - figures.rbegin() + 1);
  }
  paint(canvas, canvas.box(), area, figures);
}

void Compositor::paint(Bitmap& target, const PixelBox& place, const PixelBox& area,
                       std::span<const Figure> figures) {
  for (const Figure& figure : figures) {
    if (!figure.bounds.overlaps(area)) continue;
    Brush brush(target, place, figure.bounds.intersection(area));
    std::visit([&](const auto& content) { paint(brush, content); }, figure.content);
  }
}

void Compositor::paint(Brush& brush, const PlacedPicture& picture) {
  const Bitmap bitmap = pictures_.get(picture.picture);
  cairo_set_source_surface(brush, bitmap.surface(), picture.place.left, picture.place.top);
  cairo_paint_with_alpha(brush, picture.alpha);
}

void Compositor::paint(Brush& brush, const DrawPicture& picture) {
  const Bitmap bitmap = pictures_.get(picture.picture);
  const Rect& box = library_.pictures()[picture.picture].box;
  // Leads from bitmap pixels to the picture's box and on to the canvas. A bitmap 200 pixels wide
  // for a box of 100 gets the factor 0.5.
  const Matrix m = picture.matrix * Matrix{.a = box.w / static_cast<float>(bitmap.width()),
                                           .d = box.h / static_cast<float>(bitmap.height()),
                                           .tx = box.x,
                                           .ty = box.y};
  brush.transform(m);
  cairo_set_source_surface(brush, bitmap.surface(), 0, 0);
  cairo_pattern_t* source = cairo_get_source(brush);
  // Measures how long a bitmap pixel's sides become, whatever the rotation. The larger decides:
  // 0.5 by 0.5 counts as small, 0.5 by 0.7 does not.
  const bool small = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) < kQuickFilterLimit;
  cairo_pattern_set_filter(source, small ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
  // An upright picture ends at its figure's bounds, and must not fade out before them.
  if (isUpright(picture.matrix)) cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(brush, picture.alpha);
}

void Compositor::paint(Brush& brush, const PlacedText& text) {
  const Bitmap coverage =
      letterings_.get(text.lettering, [&] { return coverageOf(text.lettering); });
  brush.setColor(text.lettering.style.color, text.alpha);
  cairo_mask_surface(brush, coverage.surface(), text.place.left, text.place.top);
}

void Compositor::paint(Brush& brush, const DrawLine& line) {
  brush.transform(line.matrix);
  for (const Point point : line.line.points) cairo_line_to(brush, point.x, point.y);
  brush.setColor(line.line.color, line.alpha);
  // Set under the line's transform, so the width scales along with the points.
  cairo_set_line_width(brush, line.line.width);
  cairo_set_line_cap(brush, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(brush, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(brush);
}

void Compositor::paint(Brush& brush, const GlowingShape& shape) {
  // The parts keep their canvas coordinates, which the place shifts into the bitmap. The halo
  // comes last because it is drawn from the finished shape. A glow inside another passes through
  // here while the outer one is still being made.
  const Bitmap glowing = glows_.get(shape, [&] {
    Bitmap bitmap(Bitmap::Format::Translucent, shape.place.width(), shape.place.height());
    paint(bitmap, shape.place, shape.place, shape.parts);
    addHalo(bitmap, shape.glow, shape.scale);
    return bitmap;
  });
  cairo_set_source_surface(brush, glowing.surface(), shape.place.left, shape.place.top);
  cairo_paint(brush);
}

}  // namespace tarrow
