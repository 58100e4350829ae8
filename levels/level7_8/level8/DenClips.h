#pragma once

#include "levels/level7_8/level8/level8.h"

namespace tarrow::den {

// Gives the den the classes of its props and panel contents that have scripts of their own.
void defineDenClips(level8& room);

}  // namespace tarrow::den
