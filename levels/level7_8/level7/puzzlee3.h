#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level7_8/level7/level7.h"

namespace tarrow::gallery {

// Six compasses and one button, which turns whichever of them glows at the moment.
class puzzlee3 : public RoomClip<level7> {
 public:
  explicit puzzlee3(level7& gallery);

 private:
  void tick();
  void turnLit();
  // Gives the glow to that compass alone, or with 0 to none.
  void light(int compass);

  int lit_ = 0;
  TimerId setid = TimerId::None;  // the tick
};

}  // namespace tarrow::gallery
