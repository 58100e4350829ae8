/*
 * Shapes texts with Pango at one fixed size, in one context that is made on first use and then
 * kept. Making it also lays out a sample in serif and sans, bold and normal, so that the fonts are
 * found before they are needed. Loading ahead and shaping go through the same function, so either
 * may come first.
 */
#include "host/native/Fonts.h"

namespace tarrow {
namespace {

// The fonts' own line heights differ widely between scripts.
constexpr int kLineHeight = kShapingSize * 5 / 4;

// Holds a character of each script to be loaded ahead; a script without one here would have its
// font looked up at its first text.
constexpr const char* kEveryScript = "a α я 日 に 한 ع ע ह ไ ★";
constexpr const char* kSerifFamilies =
    "Noto Serif,Noto Naskh Arabic,Noto Serif Hebrew,Noto Serif Devanagari,Noto Serif Thai,"
    "Noto Serif CJK JP,serif";
constexpr const char* kSansFamilies =
    "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Thai,"
    "Noto Sans CJK JP,sans-serif";

PangoContext* newUnhintedContext() {
  PangoFontMap* fonts = pango_cairo_font_map_new();
  PangoContext* context = pango_font_map_create_context(fonts);
  g_object_unref(fonts);
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting fits glyphs to the pixels of the shaping size, which would be wrong once the text is
  // scaled. Glyph positions stay unrounded for the same reason.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

void setFont(PangoLayout* layout, const TextStyle& style) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, style.serif ? kSerifFamilies : kSansFamilies);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size does not depend on the screen's resolution. The style's own size plays no
  // part here.
  pango_font_description_set_absolute_size(font, kShapingSize);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  PangoAttrList* attributes = pango_attr_list_new();
  // The list takes over the attribute, so only the list is released below.
  pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(kLineHeight));
  // Characters shared by several languages, such as Chinese and Japanese, may have different forms
  // in each.
  if (!style.language.empty()) {
    pango_attr_list_insert(
        attributes, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

ShapedText shapeIn(PangoContext* context, const std::string& text, const TextStyle& style) {
  ShapedText layout(pango_layout_new(context), g_object_unref);
  setFont(layout.get(), style);
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

// Whoever comes while another thread is still making it waits here.
PangoContext* loadedContext() {
  static PangoContext* const context = [] {
    PangoContext* fresh = newUnhintedContext();
    for (const bool serif : {true, false}) {
      for (const bool bold : {true, false}) {
        const ShapedText sample = shapeIn(fresh, kEveryScript, {.bold = bold, .serif = serif});
        // Pango lays out only when asked for a result; without this call the sample would load no
        // fonts.
        pango_layout_get_extents(sample.get(), nullptr, nullptr);
      }
    }
    return fresh;
  }();
  return context;
}

}  // namespace

ShapedText shape(const std::string& text, const TextStyle& style) {
  return shapeIn(loadedContext(), text, style);
}

void loadFonts() { loadedContext(); }

}  // namespace tarrow
