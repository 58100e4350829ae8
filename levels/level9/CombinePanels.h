#pragma once

#include "levels/level9/level9.h"

namespace tarrow::garage {

// Gives the garage the three panels that turn one item into another, and their contents' classes.
void addCombinePanels(level9& room);

}  // namespace tarrow::garage
