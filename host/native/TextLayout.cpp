#include "host/native/TextLayout.h"

#include <algorithm>

namespace tarrow {
namespace {

constexpr float kShrinkStep = 0.96F;
constexpr float kSmallestSize = 8;
// How far above the baseline a line seems to have its middle.
constexpr int kMiddleOfLine = kShapingSize / 3;

// By the baselines, so that all scripts sit alike whatever room their fonts keep for accents.
int middleOf(PangoLayout* layout) {
  PangoLayoutIter* line = pango_layout_get_iter(layout);
  const int first = pango_layout_iter_get_baseline(line);
  int last = first;
  while (pango_layout_iter_next_line(line)) last = pango_layout_iter_get_baseline(line);
  pango_layout_iter_free(line);
  return (first + last) / 2 - kMiddleOfLine;
}

// Pango swaps left and right in a paragraph that reads from the right.
PangoAlignment alignmentOf(TextStyle::Align align) {
  switch (align) {
    case TextStyle::Align::Center: return PANGO_ALIGN_CENTER;
    case TextStyle::Align::End: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : layout_(shape(text, style)), box_(style.box) {
  pango_layout_set_alignment(layout_.get(), alignmentOf(style.align));
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);

  size_ = style.size;
  while ((overflows_ = !fitsAt(size_)) && size_ > kSmallestSize) {
    size_ = std::max(kSmallestSize, size_ * kShrinkStep);
  }
}

bool TextLayout::fitsAt(float size) {
  const float scale = kShapingSize / size;
  const int width = static_cast<int>(box_.w * scale);
  pango_layout_set_width(layout_.get(), width);
  PangoRectangle ink;
  PangoRectangle lines;
  pango_layout_get_extents(layout_.get(), &ink, &lines);
  // A single line needs no room for the space between lines.
  const int height = pango_layout_get_line_count(layout_.get()) == 1 ? ink.height : lines.height;
  return lines.width <= width && height <= static_cast<int>(box_.h * scale);
}

TextFit TextLayout::fit() const {
  return {size_, overflows_, pango_layout_get_unknown_glyphs_count(layout_.get())};
}

void TextLayout::trace(cairo_t* context) const {
  const double scale = size_ / pango_units_to_double(kShapingSize);
  cairo_save(context);
  cairo_translate(context, box_.x, box_.center().y);
  cairo_scale(context, scale, scale);
  cairo_move_to(context, 0, -pango_units_to_double(middleOf(layout_.get())));
  pango_cairo_layout_path(context, layout_.get());
  cairo_restore(context);
}

TextFit fitText(const std::string& text, const TextStyle& style) {
  return TextLayout(text, style).fit();
}

}  // namespace tarrow
