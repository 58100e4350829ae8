#pragma once

#include <string>
#include <vector>

#include "tools/play/Player.h"

// Setting dials, whose frames are their faces, from whatever they show.

namespace tarrow::play {

// Taps the dial until it shows the face. With a button, presses that whenever the dial glows.
void turn(Player& player, const std::string& dial, int face, const std::string& button = "");
// Turns `prefix`1, `prefix`2, ... to these faces.
void setDials(Player& player, const std::string& prefix, const std::vector<int>& faces);

}  // namespace tarrow::play
