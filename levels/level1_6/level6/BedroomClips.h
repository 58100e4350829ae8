#pragma once

#include "levels/level1_6/level6/level6.h"

namespace tarrow::bedroom {

// Gives the bedroom the classes of its props that have scripts of their own.
void defineBedroomClips(level6& room);

}  // namespace tarrow::bedroom
