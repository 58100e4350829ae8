#pragma once

#include "levels/common/RoomClip.h"
#include "levels/level3_5/level4/level4.h"

namespace tarrow::conservatory {

// A case with a place for each of the twelve specimens. Full, it gives up the prize card.
class SpecimenCase : public RoomClip<level4> {
 public:
  explicit SpecimenCase(level4& level);

 private:
  void fill(Clip& place);
};

// Shows on the case's icon the specimens that lie in the case.
void markFilledPlaces(Clip& specimenCase, Clip& icon);

}  // namespace tarrow::conservatory
