#pragma once

#include <functional>

#include "tools/play/Player.h"

namespace tarrow::play {

// Whether something is under way that ends by itself: a delayed step, a tween, a playing timeline.
bool inMotion(const Stage& stage);
// Waits until nothing is in motion, but not for ever: some scenery never rests.
void settle(Player& player);
// Lets time pass until `done`; false if it took longer than `patience`.
bool waitUntil(Player& player, Time patience, const std::function<bool()>& done);

}  // namespace tarrow::play
