#pragma once

#include <chrono>
#include <string>

#include "stage/Geometry.h"
#include "stage/Time.h"

namespace tarrow::play {

// The least that a player can do. Every command comes down to a run of these.
struct Gesture {
  enum class Kind { Wait, Press, Move, Release, Tilt, Back, FocusOn, FocusOff };

  Kind kind;
  Point at{};     // of a press or a move
  Time length{};  // of a wait
  double tilt = 0;

  // The command that does exactly this again.
  std::string command() const;
};

}  // namespace tarrow::play
