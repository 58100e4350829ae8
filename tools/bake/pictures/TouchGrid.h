#pragma once

#include <vector>

#include "tools/bake/pictures/Canvas.h"

namespace tarrow::bake {

// Where a picture stops a touch.
struct TouchGrid {
  int columns = 0, rows = 0;
  std::vector<int> runs;  // in reading order, clear cells first; none if all cells are clear
};

// A cell is set if any pixel of it is at least half opaque.
TouchGrid touchGridOf(const Canvas& image, double pixelsPerCell);

}  // namespace tarrow::bake
