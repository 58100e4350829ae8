#include "levels/level2/Clock.h"

namespace tarrow::boathouse {

Clock::Clock(level2& boathouse) : RoomClip(boathouse) {
  onFrame(1, [this] {
    if (progress().d12 && !progress().d13) wakeDigits();
  });
  onFrame(2, [this] {
    child("howToSwap").hide();
    offer({TriangleScrew});
  });
}

void Clock::wakeDigits() {
  child("howToSwap").reveal();
  for (Clip* digit : tilesOf(*this, "num", 4)) digit->onClick([this, digit] { numFunc(*digit); });
  if (room().clockSwap.holding()) child("num", room().dummy_subStrVar).setGlow(glowVarh);
}

void Clock::numFunc(Clip& digit) {
  TileSwap& swap = room().clockSwap;
  if (!swap.holding()) {
    swap.hold(digit);
    room().dummy_subStrVar = digit.number();
    digit.setGlow(glowVarh);
    return;
  }
  child("num", room().dummy_subStrVar).setGlow(std::nullopt);
  swap.swapWith(digit);
  rewardAfter(300ms, [this] { openClockFunc(); });
}

void Clock::openClockFunc() {
  if (progress().d13 || !showsFaces(*this, "num", {4, 3, 2, 1})) return;
  progress().d13 = true;
  show(2);
}

}  // namespace tarrow::boathouse
