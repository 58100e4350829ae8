/*
 * Draws a pose on a canvas, sight by sight in the order given, and can lay outlines of touch areas
 * and captions over it. Pictures are decoded from their baked WebP data, and text fields are laid
 * out by Pango. All of it shares the canvas's one context: paintPose restores the state after each
 * sight, while a caption leaves the transform cleared. Saving and restoring do not cover cairo's
 * path, so it is emptied by hand after text.
 */
#include "tools/bake/preview/Painter.h"

#include <pango/pangocairo.h>

#include "tools/bake/pictures/Webp.h"

namespace tarrow::bake {
namespace {

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(const TextField& field, double size, cairo_t* cr) {
  Layout layout(pango_cairo_create_layout(cr), g_object_unref);
  PangoFontDescription* font =
      pango_font_description_from_string(field.serif ? "Noto Serif" : "Noto Sans");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  if (field.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout.get(), font);
  // The layout has made its own copy of the description.
  pango_font_description_free(font);
  pango_layout_set_width(layout.get(), int(field.box.width() * PANGO_SCALE));
  if (field.align == "center") pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  if (field.align == "right") pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
  pango_layout_set_text(layout.get(), field.value.c_str(), -1);
  return layout;
}

void paintText(const TextField& field, double alpha, cairo_t* cr) {
  const auto channel = [&](int shift) { return (field.color >> shift & 255) / 255.0; };
  cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), alpha);
  // Shrinks the text by 6% a turn until it fits its box to within one unit: 20, 18.8, about 17.7
  // and so on. At 4 or below it is drawn even if it overflows, which also ends the loop.
  for (double size = field.size;; size *= 0.94) {
    const Layout layout = layOut(field, size, cr);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    if (size > 4 && (width > field.box.width() + 1 || height > field.box.height() + 1)) continue;
    // Centres the text vertically; its horizontal alignment is left to the layout, which is as
    // wide as the box.
    cairo_move_to(cr, field.box.left, field.box.top + (field.box.height() - height) / 2);
    pango_cairo_show_layout(cr, layout.get());
    cairo_new_path(cr);
    return;
  }
}

}  // namespace

void paintPose(const Pose& pose, const BakedPictures& pictures, const Matrix& toPixels,
               Canvas& canvas) {
  for (const Sight& sight : pose) {
    cairo_save(canvas.context());
    // Comes before the transform is set, because clipping clears it. Masks carry their own
    // placement in the root, so they need toPixels alone.
    canvas.clip(sight.masks, toPixels);
    canvas.setTransform(toPixels * sight.toRoot);
    if (const auto* text = std::get_if<const TextField*>(&sight.what)) {
      paintText(**text, sight.alpha, canvas.context());
    } else if (const auto* drawing = std::get_if<const Drawing*>(&sight.what)) {
      if (const auto found = pictures.find(*drawing); found != pictures.end()) {
        canvas.draw(decodeWebp(found->second->webp), found->second->box, sight.alpha);
      }
    }
    cairo_restore(canvas.context());
  }
}

void outlineAreas(const Pose& pose, const Matrix& toPixels, Canvas& canvas) {
  cairo_t* cr = canvas.context();
  for (const Sight& sight : pose) {
    const auto* area = std::get_if<const TouchArea*>(&sight.what);
    if (!area) continue;
    const Matrix placement = toPixels * sight.toRoot;
    canvas.setTransform(placement);
    canvas.addRectangle((*area)->box);
    canvas.setTransform({});
    cairo_set_source_rgb(cr, 0, 1, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Box outline = placement.bounds((*area)->box);
    paintCaption(sight.owner, outline.left, outline.top, canvas);
  }
}

void paintCaption(const std::string& text, double x, double y, Canvas& canvas) {
  cairo_t* cr = canvas.context();
  canvas.setTransform({});
  cairo_set_font_size(cr, 18);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // A text that advances by 60 gets a label 68 wide, with 4 pixels on either side.
  canvas.addRectangle(Box::sized(x, y, extents.x_advance + 8, 24));
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 1, 0.8);
  cairo_move_to(cr, x + 4, y + 18);
  cairo_show_text(cr, text.c_str());
  cairo_new_path(cr);
}

}  // namespace tarrow::bake
