#include "host/native/TextLayout.h"

#include <algorithm>

namespace tarrow {
namespace {

// Every text is shaped at this one size and scaled: finding the fonts for a new size is slow.
constexpr int kShapingSize = 64 * PANGO_SCALE;
constexpr int kLineHeight = kShapingSize * 5 / 4;
constexpr float kShrinkStep = 0.96F;
constexpr float kSmallestSize = 8;

constexpr const char* kSerifFamilies =
    "Noto Serif,Noto Naskh Arabic,Noto Serif Hebrew,Noto Serif Devanagari,Noto Serif Thai,"
    "Noto Serif CJK JP,serif";
constexpr const char* kSansFamilies =
    "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Thai,"
    "Noto Sans CJK JP,sans-serif";

PangoContext* newUnhintedContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

PangoLayout* newLayout() {
  static PangoContext* const context = newUnhintedContext();
  return pango_layout_new(context);
}

void setFont(PangoLayout* layout, const TextStyle& style) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, style.serif ? kSerifFamilies : kSansFamilies);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, kShapingSize);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  // The fonts' own line heights differ widely between scripts.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(kLineHeight));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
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
    : layout_(newLayout(), g_object_unref), box_(style.box) {
  setFont(layout_.get(), style);
  pango_layout_set_alignment(layout_.get(), alignmentOf(style.align));
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
  pango_layout_set_text(layout_.get(), text.data(), static_cast<int>(text.size()));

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
  PangoRectangle lines;
  pango_layout_get_extents(layout_.get(), nullptr, &lines);
  const double scale = size_ / pango_units_to_double(kShapingSize);
  cairo_save(context);
  cairo_translate(context, box_.x, box_.center().y);
  cairo_scale(context, scale, scale);
  cairo_move_to(context, 0, -pango_units_to_double(lines.y + lines.height / 2));
  pango_cairo_layout_path(context, layout_.get());
  cairo_restore(context);
}

TextFit fitText(const std::string& text, const TextStyle& style) {
  return TextLayout(text, style).fit();
}

}  // namespace tarrow
