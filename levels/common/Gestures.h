#pragma once

#include <functional>

#include "stage/Clip.h"

namespace tarrow {

// Runs `swiped` when a finger that came down on `grip` first moves.
void onSwipe(Clip& grip, Action swiped);

// Runs `tilted` once, at the first x reading that passes `test` while `clip` is on the display.
void onceTilted(Clip& clip, std::function<bool(double x)> test, Action tilted);

}  // namespace tarrow
