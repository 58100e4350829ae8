#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level3/level3.h"

namespace tarrow::gamesroom {

// The ironing: the iron is dragged from mark to mark and back four times. Touching one of the
// ribbons around the shirt puts it back in the middle, but the trips made still count.
class puzzle5 : public RoomClip<level3> {
 public:
  explicit puzzle5(level3& games);

 private:
  void grab();
  void slide();
  void completeTrip();

  Point home_;
  bool returning_ = false;  // the far mark has been reached
  int trips_ = 0;
};

}  // namespace tarrow::gamesroom
