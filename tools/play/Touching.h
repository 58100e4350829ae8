#pragma once

#include <string_view>
#include <vector>

#include "tools/play/Arguments.h"
#include "tools/play/Player.h"

// Touches as a person makes them: past any ad, once the target answers, and not too fast.
// What cannot be touched throws a Failure that says why.

namespace tarrow::play {

// The pause after a touch; longer than any lock needs between two taps.
inline constexpr Time kBeat = 150ms;

void closeAd(Player& player);
// Where the path can be touched now.
Point aimAt(Player& player, std::string_view path);
// Where the path can be touched, as soon as it is wired and uncovered.
Point awaitTarget(Player& player, std::string_view path);
void touch(Player& player, std::string_view path);
// Presses at the first place and moves in small steps through the others, where a path stands for
// the middle of its box.
void drag(Player& player, const std::vector<Place>& places);

}  // namespace tarrow::play
