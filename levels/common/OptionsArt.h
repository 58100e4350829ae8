#pragma once

#include "levels/common/RoomClip.h"

namespace tarrow {

// `option_mc`, the options panel art that levels 1 and 2 carry out of view. Only its walkthrough
// link is live, and in both it leads to level 2's.
class OptionsArt : public RoomClip<Room> {
 public:
  explicit OptionsArt(Room& level) : RoomClip(level) {
    onFrame(1, [this] { onClick("walk_mc", [this] { room().host().openWalkthrough(2); }); });
  }
};

}  // namespace tarrow
