#pragma once

#include <vector>

#include "host/native/Figure.h"

namespace tarrow {

// Boxes of the canvas, none overlapping another.
using Damage = std::vector<PixelBox>;

// Where two screens may differ.
Damage damageBetween(const std::vector<Figure>& before, const std::vector<Figure>& after);

}  // namespace tarrow
