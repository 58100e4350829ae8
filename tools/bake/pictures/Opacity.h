#pragma once

#include "tools/bake/pictures/Canvas.h"

namespace tarrow::bake {

// Whether a picture is meant to hide all that lies behind it. Where two smoothed edges meet they
// leave a faint seam; a few such hairlines do not count, and close when the alpha is dropped.
bool isOpaque(const Canvas& image);

}  // namespace tarrow::bake
