#pragma once

#include "host/native/Bitmap.h"
#include "stage/DrawList.h"

namespace tarrow {

// How many pixels the glow spreads, at `scale` pixels to the stage unit.
int haloReach(const Glow& glow, float scale);

// Makes the shape glow. It needs a clear margin of haloReach() pixels.
void addHalo(Bitmap& shape, const Glow& glow, float scale);

}  // namespace tarrow
