#include "levels/level2/Clock.h"

#include <utility>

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
  // A digit left waiting still waits, but with the face it shows now: the face of the last visit
  // would stand on the clock twice.
  if (progress().dummy_subStrVar != 0) hold(child("num", progress().dummy_subStrVar));
}

void Clock::hold(Clip& digit) {
  swap_.hold(digit);
  progress().dummy_subStrVar = digit.number();
  digit.setGlow(glowVarh);
}

void Clock::numFunc(Clip& digit) {
  if (!swap_.holding()) return hold(digit);
  child("num", std::exchange(progress().dummy_subStrVar, 0)).setGlow(std::nullopt);
  swap_.swapWith(digit);
  rewardAfter(300ms, [this] { openClockFunc(); });
}

void Clock::openClockFunc() {
  if (progress().d13 || !showsFaces(*this, "num", {4, 3, 2, 1})) return;
  progress().d13 = true;
  show(2);
}

}  // namespace tarrow::boathouse
