#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level3/level3.h"

namespace tarrow::gamesroom {

// The glass cutter lies behind glass, and can be taken once it has been dragged to the hatch.
// Touching a bar sends it back to the start. The clip's coordinates are the stage's.
class Maze : public RoomClip<level3> {
 public:
  explicit Maze(level3& games);

 private:
  void grab();
  void slide();
  void letGo();

  Point start_;
};

}  // namespace tarrow::gamesroom
