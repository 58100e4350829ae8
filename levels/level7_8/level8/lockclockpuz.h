#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level7_8/level8/level8.h"

namespace tarrow::den {

// The safe's lock: a needle that is let go on three marks in turn, and springs back each time.
class lockclockpuz : public RoomClip<level8> {
 public:
  explicit lockclockpuz(level8& den);

 private:
  void release();
  void showLamps();

  int cout = 0;  // the marks reached in order
};

}  // namespace tarrow::den
