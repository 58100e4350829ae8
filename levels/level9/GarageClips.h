#pragma once

#include "levels/level9/level9.h"

namespace tarrow::garage {

// Gives the garage the classes of its props that have scripts of their own.
void defineGarageClips(level9& room);

}  // namespace tarrow::garage
