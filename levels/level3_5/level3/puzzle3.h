#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level3/level3.h"

namespace tarrow::gamesroom {

inline constexpr Glow kYellowGlow{
    .color = 0xFFFF66, .alpha = 1, .blur = 4, .strength = 4, .quality = 4};

// The lock of the case of crosses: sixteen keys, on which five crosses are tapped out in one order.
// A wrong tap undoes everything.
class puzzle3 : public RoomClip<level3> {
 public:
  explicit puzzle3(level3& games);

 private:
  void tap(Clip& cell);
  void startOver();
  void markCrosses();
  void openIfComplete();

  int steps_ = 0;   // right taps so far
  int marked_ = 0;  // crosses whose marks are lit
};

}  // namespace tarrow::gamesroom
