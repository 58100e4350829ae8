#pragma once

#include "tools/play/Player.h"

// Finding the way through the pages and back out of a room's close-ups, from wherever the game is.

namespace tarrow::play {

// Begins the level anew, by way of the level select page.
void startLevel(Player& player, int level);
// Lifts the finger, holds the device level, closes all that is open, and presses the back button
// until a main view shows or there is no back button.
void goHome(Player& player);
// Whether the page is one that follows an escape.
bool hasEscaped(Player& player);

}  // namespace tarrow::play
