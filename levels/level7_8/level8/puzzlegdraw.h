#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level7_8/level8/level8.h"

namespace tarrow::den {

// The star cabinet's lock: a line drawn through eighteen stars in order, in one stroke or several.
class puzzlegdraw : public RoomClip<level8> {
 public:
  explicit puzzlegdraw(level8& den);

 private:
  void beginStroke();
  void extendStroke();
  void endStroke();

  int cnt = 0;  // the dots passed in order
};

}  // namespace tarrow::den
