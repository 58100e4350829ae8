#pragma once

#include <string_view>

#include "levels/common/Room.h"

namespace tarrow {

// The frame of the games room and the laundry, where each item sets a prop going.
class PropRoom : public Room {
 protected:
  PropRoom(LevelHost& host, int level, int items, Pose panelOpen);

  // `item`, used on `spot`, sets `prop` going. The spot is there only until then.
  void works(std::string_view spot, int item, std::string_view prop);
  // The same for a prop that must be seen out: there is no way back until it comes to rest.
  void worksInView(std::string_view spot, int item, std::string_view prop);
};

}  // namespace tarrow
