#pragma once

#include "stage/Clip.h"

namespace tarrow::bedroom {

// Runs `rubbed` once a finger pressed on `surface` has made that many moves over it, in one stroke
// or in several.
void onceRubbed(Clip& surface, int moves, Action rubbed);

}  // namespace tarrow::bedroom
