#pragma once

#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// Gives the conservatory the classes of the seed packet, the caddy, the casket and the tin.
void definePanelClips(level4& room);

}  // namespace tarrow::conservatory
