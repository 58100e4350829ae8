#pragma once

#include <string>
#include <vector>

#include "tools/play/Player.h"

namespace tarrow::play {

// How two cells of a board change places.
enum class Exchange { Tap, Drag };

// Brings the cells `prefix`1, `prefix`2, ... from any order to these frames; with none given, each
// to the frame of its own number.
void sortBoard(Player& player, const std::string& prefix, Exchange exchange,
               std::vector<int> wanted);

}  // namespace tarrow::play
