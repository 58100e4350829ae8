#pragma once

#include <functional>
#include <string>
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
    const bool& gate;
    Action reward;
  };

  // Makes `className` a puzzle of this plan in the room.
  static void define(Room& room, std::string className, Plan plan);

  LitCells(Room& room, Plan plan);

 private:
  void touch(Clip& cell);
  std::vector<Clip*> cells();

  Plan plan_;
  int cnt = 0;  // right touches since the last wrong one
};

}  // namespace tarrow
