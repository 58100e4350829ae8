#pragma once

#include "levels/level3_5/level3/level3.h"

namespace tarrow::gamesroom {

// Gives the games room its eight item panels, with the clips and locks inside them.
void addGamesRoomPanels(level3& room);

}  // namespace tarrow::gamesroom
