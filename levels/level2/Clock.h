#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level2/level2.h"

namespace tarrow::boathouse {

// The ship's clock, whose four digits change places in pairs until they read as on the bottle.
class Clock : public RoomClip<level2> {
 public:
  explicit Clock(level2& boathouse);

 private:
  void wakeDigits();
  void hold(Clip& digit);
  void numFunc(Clip& digit);  // a touch on a digit
  void openClockFunc();       // opens the clock, if the digits are right

  TileSwap swap_;
};

}  // namespace tarrow::boathouse
