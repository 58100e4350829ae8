#pragma once

#include "levels/common/RoomClip.h"

namespace tarrow {

// An item panel in which `tool`, used on `spot`, sets the clip `worked` going.
class ToolPanel : public RoomClip<Room> {
 public:
  ToolPanel(Room& level, int tool, const char* spot, const char* worked) : RoomClip(level) {
    onFrame(1, [=, this] { room().setsGoing(child(spot), tool, child(worked)); });
  }
};

}  // namespace tarrow
