#pragma once

#include <vector>

#include "levels/common/RoomClip.h"
#include "levels/common/Tiles.h"
#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// The solved board: a yellow row, a red row and a green row, as the blue box is painted.
inline const std::vector kThreeStripes{2, 2, 2, 1, 1, 1, 3, 3, 3};

// The blue box's colour board, on which two touches exchange two cells. The assets deal it.
class puz3 : public RoomClip<level4> {
 public:
  explicit puz3(level4& level);

 private:
  void press(Clip& cell);
  void testBoard();

  TileSwap swap_;
  bool secondTapArmed_ = false;
  TimerId arming_ = TimerId::None;
};

}  // namespace tarrow::conservatory
