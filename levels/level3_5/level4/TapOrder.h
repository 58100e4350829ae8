#pragma once

#include <string>
#include <vector>

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// Tiles that light up one by one when touched in a fixed order. A wrong touch costs nothing.
class TapOrder : public RoomClip<level4> {
 protected:
  struct Plan {
    std::string prefix;
    int tiles;
    std::vector<int> order;
    Color glow;
  };

  TapOrder(level4& level, Plan plan);

  virtual bool mayBegin() { return true; }
  virtual void solved() = 0;

 private:
  void press(Clip& tile);

  Plan plan_;
  std::size_t lit_ = 0;  // how much of the order has been touched
};

}  // namespace tarrow::conservatory
