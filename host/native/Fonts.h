#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "stage/DrawList.h"

namespace tarrow {

// In Pango's units. Every text is shaped at this one size and then scaled, because finding the
// fonts for a new size is slow.
inline constexpr int kShapingSize = 64 * PANGO_SCALE;

using ShapedText = std::unique_ptr<PangoLayout, void (*)(void*)>;

// The text in the style's typeface and weight. Shaped texts are for one thread only.
ShapedText shape(const std::string& text, const TextStyle& style);

// Opens the fonts of all scripts, which the first text would otherwise wait for. Any thread may
// call it.
void loadFonts();

}  // namespace tarrow
