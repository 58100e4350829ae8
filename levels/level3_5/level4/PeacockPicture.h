#pragma once

#include "levels/level3_5/SlidingPicture.h"
#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// The peacock on the cabinet's door, which opens once the tiles are in order.
class puz4 : public SlidingPicture {
 public:
  explicit puz4(level4& level) : SlidingPicture(level, "addpuzzle"), progress_(level.progress) {
    onFrame(1, [this] { deal({1, 3, 7, 9, 5, 6, 8, 4, 2}); });
  }

 private:
  void solved() override {
    progress_.pr4 = true;
    rewardAfter(400ms, [this] {
      goTo("puz4pg");
      room().host().interAdFun();
    });
  }

  Progress& progress_;
};

}  // namespace tarrow::conservatory
