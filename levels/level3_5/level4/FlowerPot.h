#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// The hydrangea, which stands on the magnifier until it is carried to its saucer.
class puz5 : public RoomClip<level4> {
 public:
  explicit puz5(level4& level);

 private:
  void carry();
  void moved();
};

}  // namespace tarrow::conservatory
