#pragma once

#include <vector>

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level3/level3.h"

namespace tarrow::gamesroom {

// Nine bricks, each dragged from the tray to the place of its shape. The last opens the hatch.
class BrickBoard : public RoomClip<level3> {
 public:
  explicit BrickBoard(level3& games);

 private:
  void wireBricks();
  void settleBricks();

  std::vector<Point> homes_;  // of the bricks, as the assets place them
};

// Brings the board, or a picture of it, up to date.
void restoreBrickBoard(Clip& board, const Progress& progress);

}  // namespace tarrow::gamesroom
