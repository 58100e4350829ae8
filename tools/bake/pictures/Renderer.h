#pragma once

#include "tools/bake/pictures/Canvas.h"
#include "tools/bake/pictures/Drawing.h"

namespace tarrow::bake {

// A box that holds all the markup paints. It is found without drawing, and may be too large.
Box measure(const Markup& markup);

void render(const Drawing::Part& part, const Matrix& toPixels, Canvas& canvas);

}  // namespace tarrow::bake
