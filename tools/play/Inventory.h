#pragma once

#include "tools/play/Player.h"

// Handling the bar and the item panels. Each of these first lets the room come to rest.

namespace tarrow::play {

// The item whose panel is open, or 0.
int openPanel(Player& player);
// Pages the bar until the item's icon is in its window.
void revealItem(Player& player, int item);
// Touches the item's icon, unless its panel is open already.
void selectItem(Player& player, int item);
void closePanel(Player& player);

}  // namespace tarrow::play
