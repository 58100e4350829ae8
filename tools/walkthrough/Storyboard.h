#pragma once

#include <string>
#include <vector>

#include "stage/DrawList.h"
#include "tools/play/Script.h"

namespace tarrow {
class Pack;
}

namespace tarrow::walkthrough {

// One picture of the walkthrough, and what is marked on it.
struct Moment {
  enum class Kind {
    Taps,  // on each of the points, in order
    Use,   // the icon at the first point, on the spot at the second
    Drag,  // along the points
    Tilt,
    Solved,  // a lock as it must be set; the point, if any, is the one tap that it still lacks
    Clue,
  };

  Kind kind;
  DrawList screen;
  std::vector<Point> points;
  bool leftwards = false;  // of a tilt
  // Equal for the taps on one puzzle, as long as the scene and the bar stay as they are.
  std::string setting;
};

using Step = std::vector<Moment>;

struct Storyboard {
  int level = 0;
  std::vector<Step> steps;

  // Plays a room's script, and keeps the moments that a reader needs.
  static Storyboard of(const play::Script& script, const Pack& pack);
};

}  // namespace tarrow::walkthrough
