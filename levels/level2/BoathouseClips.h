#pragma once

#include "levels/level2/level2.h"

namespace tarrow::boathouse {

// Gives the boathouse the classes of its room views, props and panel contents that have scripts.
void defineBoathouseClips(level2& room);

}  // namespace tarrow::boathouse
