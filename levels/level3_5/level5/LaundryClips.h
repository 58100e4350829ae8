#pragma once

#include "levels/level3_5/level5/level5.h"

namespace tarrow::laundry {

// Gives the laundry the classes of its props and panel contents that have scripts of their own.
void defineLaundryClips(level5& room);

}  // namespace tarrow::laundry
