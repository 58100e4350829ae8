#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level7_8/level7/level7.h"

namespace tarrow::gallery {

// The clock's face, which opens the clock when both needles have been left on their marks.
class puzzclockpuz : public RoomClip<level7> {
 public:
  explicit puzzclockpuz(level7& gallery);

 private:
  void released(bool& counts, std::string_view tip, std::string_view mark);

  bool count1 = false;  // the big needle was last let go on its mark
  bool count2 = false;  // and the small one
};

}  // namespace tarrow::gallery
