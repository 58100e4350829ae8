#pragma once

#include <vector>

#include "host/desktop/Screen.h"
#include "tools/bench/Durations.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"

namespace tarrow::bench {

// What a finger does when it follows these scripts, one after another, in a new game.
std::vector<play::Gesture> gesturesOf(const std::vector<play::Script>& scripts, const Pack& pack);

// Plays gestures in a real window and times every frame. The game keeps virtual time, so that the
// gestures always fit, while the real clock is held to it: pictures are decoded ahead in no more
// time than that very quick player leaves.
class Replay {
 public:
  explicit Replay(const Pack& pack) : pack_(pack) {}

  void play(const std::vector<play::Gesture>& gestures);

  Durations touches;  // from a press or release to its finished frame
  Durations frames;   // every other frame that differs from the last: tweens, drags, timed steps

 private:
  void wait(play::Player& player, Time length);

  const Pack& pack_;
  Sdl sdl_;
  Window window_{true};
  Screen screen_{pack_, window_};
};

}  // namespace tarrow::bench
