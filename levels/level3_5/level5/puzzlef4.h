#pragma once

#include <vector>

#include "levels/level3_5/SlidingPicture.h"
#include "levels/level3_5/level5/level5.h"

namespace tarrow::laundry {

// The picture's nine tiles in a fresh random order.
std::vector<int> shuffledTiles(Room& room);

// The tile picture of the swan. Only once it is whole does it show the linen press's digits.
class puzzlef4 : public SlidingPicture {
 public:
  explicit puzzlef4(level5& laundry);

 private:
  void solved() override;

  Progress& progress_;
};

}  // namespace tarrow::laundry
