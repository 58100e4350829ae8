/*
 * Reduces the alpha of an image to a coarse grid of set and clear cells, stored as run lengths.
 */
#include "tools/bake/pictures/TouchGrid.h"

#include <algorithm>

namespace tarrow::bake {

TouchGrid touchGridOf(const Canvas& image, double pixelsPerCell) {
  const auto cellsAlong = [&](int pixels) {
    // At 12 pixels to a cell, 100 pixels make 9 cells. There are no more cells than pixels, so
    // each cell covers at least one.
    return std::min(pixels, int(std::ceil(pixels / pixelsPerCell)));
  };
  TouchGrid grid{cellsAlong(image.width()), cellsAlong(image.height()), {0}};
  std::vector<bool> cells(size_t(grid.columns) * grid.rows);
  for (int y = 0; y < image.height(); ++y) {
    const int rowStart = y * grid.rows / image.height() * grid.columns;
    for (int x = 0; x < image.width(); ++x) {
      if (alphaOf(image.row(y)[x]) >= 128)
        cells[rowStart + x * grid.columns / image.width()] = true;
    }
  }

  bool previous = false;
  for (bool cell : cells) {
    // The runs alternate from an opening clear one, which stays 0 if the first cell is set: set,
    // clear, clear, set gives 0, 1, 2, 1.
    if (cell != previous) grid.runs.push_back(0);
    ++grid.runs.back();
    previous = cell;
  }
  return grid.runs.size() > 1 ? grid : TouchGrid();
}

}  // namespace tarrow::bake
