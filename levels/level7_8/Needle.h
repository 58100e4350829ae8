#pragma once

#include "stage/Clip.h"

namespace tarrow {

// Lets a finger turn `needle` about its parent's origin, and runs `released` when it lifts.
// At rotation 0 the needle's art points `offset` degrees anticlockwise of the x axis.
void makeTurnable(Clip& needle, float offset, Action released);

}  // namespace tarrow
