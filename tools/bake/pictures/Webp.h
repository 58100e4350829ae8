#pragma once

#include <string>
#include <string_view>

#include "tools/bake/pictures/Canvas.h"

namespace tarrow::bake {

// The colours are lossy at `quality` (0 to 100); the alpha is exact, or dropped if `opaque`.
std::string encodeWebp(const Canvas& image, float quality, bool opaque);

Canvas decodeWebp(std::string_view data);

}  // namespace tarrow::bake
