#pragma once

#include <vector>

#include "levels/common/RoomClip.h"

namespace tarrow {

struct Chain {
  int first = 2;
  int last;
  Time step;
  bool& done;
  std::vector<int> offers;
};

// A prop that, once set going, does no more than play out one chain and offer what that uncovers.
class ChainedProp : public RoomClip<Room> {
 public:
  ChainedProp(Room& level, const Chain& chain) : RoomClip(level) {
    playsOut(chain.first, chain.last, chain.step, chain.done);
    offers(chain.last, chain.offers);
  }
};

}  // namespace tarrow
