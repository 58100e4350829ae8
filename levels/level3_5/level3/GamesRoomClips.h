#pragma once

#include "levels/level3_5/level3/level3.h"

namespace tarrow::gamesroom {

// Gives the games room the classes of its props that have scripts of their own.
void defineGamesRoomClips(level3& room);

}  // namespace tarrow::gamesroom
