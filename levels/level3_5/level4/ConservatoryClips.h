#pragma once

#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// Gives the conservatory the classes of its props that have scripts of their own.
void defineConservatoryClips(level4& room);

}  // namespace tarrow::conservatory
