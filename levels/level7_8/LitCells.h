#pragma once

#include <functional>
#include <vector>

#include "levels/common/RoomClip.h"

namespace tarrow {

// Cells s1, s2, ... that light when touched. Enough right touches in a row solve it; a wrong one
// puts them all out.
class LitCells : public RoomClip<Room> {
 public:
  struct Plan {
    int cells;
    int needed;
    std::function<bool(int cell, int counted)> isRight;
    const bool& clue;  // it is not solved until this has been found
  };

  LitCells(Room& room, Plan plan, Action reward);

 private:
  void touch(Clip& cell);
  std::vector<Clip*> cells();

  Plan plan_;
  Action reward_;
  int cnt = 0;  // right touches since the last wrong one
};

}  // namespace tarrow
