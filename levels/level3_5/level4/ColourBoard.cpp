/*
 * Exchanges two touched cells and tests the board a moment after each touch; a match records the
 * result and goes back to the box's scene.
 */
#include "levels/level3_5/level4/ColourBoard.h"

#include <utility>

namespace tarrow::conservatory {

puz3::puz3(level4& level) : RoomClip(level) {
  onFrame(1, [this] {
    for (Clip* cell : tilesOf(*this, "r", std::ssize(kThreeStripes))) {
      cell->onPress([this, cell] { press(*cell); });
    }
  });
}

void puz3::press(Clip& cell) {
  if (std::exchange(secondTapArmed_, false)) {
    swap_.swapWith(cell);
  } else {
    // A touch hard on the heels of the first takes its place.
    swap_.hold(cell);
    // Otherwise the earlier touch's timer could arm the exchange less than 100 ms after this one.
    cancel(arming_);
    arming_ = after(100ms, [this] { secondTapArmed_ = true; });
  }
  rewardAfter(200ms, [this] { testBoard(); });
}

void puz3::testBoard() {
  if (!showsFaces(*this, "r", kThreeStripes)) return;
  rewardAfter(200ms, [this] {
    progress().pr3 = true;
    goTo("boxpg");
  });
  room().host().interAdFun();
}

}  // namespace tarrow::conservatory
