#pragma once

#include "stage/Random.h"
#include "tools/play/Player.h"

namespace tarrow::soak {

// An impatient player who has no plan, but mostly hits things that answer, and never quits.
class RandomFingers {
 public:
  RandomFingers(play::Player& player, Random& random) : player_(player), random_(random) {}

  // Does one thing and pauses, seldom for long enough to let an animation end.
  void act();

 private:
  void tapTarget() { tap(onTarget()); }
  void tapAnywhere() { tap(within(kStageArea)); }
  void doubleTap();
  void tryItem();
  void goBack();
  void drag();
  void tilt();
  void interrupt();
  void pause();

  void tap(Point at);
  bool mayPress(Point at);
  Point onTarget();
  Point within(const Rect& box);
  int below(std::size_t limit) { return static_cast<int>(random_.fraction() * limit); }
  bool oneIn(int times) { return below(times) == 0; }

  play::Player& player_;
  Random& random_;
};

}  // namespace tarrow::soak
