#pragma once

#include <string>

#include "host/native/Fonts.h"
#include "stage/DrawList.h"

namespace tarrow {

struct TextFit {
  float size;      // what the style's size had to shrink to
  bool overflows;  // even at the smallest size
  int missingGlyphs;
};

// A text shaped, wrapped at words and shrunk until it fits its box, centred in the box's height.
// It is the same at every size of window.
class TextLayout {
 public:
  TextLayout(const std::string& text, const TextStyle& style);

  TextFit fit() const;
  // Adds the letters' outlines, in the box's coordinates, to the context's path.
  void trace(cairo_t* context) const;

 private:
  bool fitsAt(float size);

  ShapedText layout_;
  Rect box_;
  float size_ = 0;
  bool overflows_ = false;
};

TextFit fitText(const std::string& text, const TextStyle& style);

}  // namespace tarrow
