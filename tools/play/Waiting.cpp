/*
 * Lets the player's time pass until a condition holds or patience runs out.
 */
#include "tools/play/Waiting.h"

#include <algorithm>

namespace tarrow::play {
namespace {

constexpr Time kLongestMotion = 15s;

}  // namespace

bool inMotion(const Stage& stage) {
  // Repeating timers do not end by themselves; if they counted, settle would always use up its 15
  // s.
  return std::ranges::any_of(stage.timers().pending(), [](auto& timer) { return !timer.period; }) ||
         std::ranges::any_of(stage.tweens().running(), [](auto& tween) { return !tween.pause; });
}

void settle(Player& player) {
  // Running out of time is no error here, and the caller simply goes on.
  waitUntil(player, kLongestMotion, [&] { return !inMotion(player.stage()); });
}

bool waitUntil(Player& player, Time patience, const std::function<bool()>& done) {
  while (!done()) {
    if (patience <= 0s) return false;
    // Nothing changes while the stage is idle, so there is no need to look.
    const Time idle = std::min(player.stage().idleFor().value_or(patience), patience);
    // Rounded up to whole milliseconds and never below a timeline step, so each round makes
    // progress. The last wait may overshoot the patience, but the condition is tested once more
    // before giving up.
    const Time pause = std::chrono::ceil<std::chrono::milliseconds>(std::max(idle, kTimelineStep));
    player.wait(pause);
    patience -= pause;
  }
  return true;
}

}  // namespace tarrow::play
