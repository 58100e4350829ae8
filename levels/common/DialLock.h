#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/common/RoomClip.h"

namespace tarrow {

// A row of dials that a press turns, and that opens when a press leaves them on the combination.
class DialLock : public RoomClip<Room> {
 public:
  enum class Gate {
    AtMatch,   // while it is shut, the combination is no match
    AtReward,  // every match asks for an ad; while it is shut, nothing follows
  };

  struct Plan {
    std::string dialPrefix;
    std::vector<int> combination;  // the frame of each dial
    Time deafFor{};                // after it appears
    std::function<bool()> gate;    // whether the clue has been found; none means no gate
    Gate gateTested = Gate::AtMatch;
    bool freezesWhenSolved = true;
    Time rewardDelay = 100ms;
    Action reward;
  };

  // Makes `className` a lock of this plan in the room.
  static void define(Room& room, std::string className, Plan plan);

  DialLock(Room& room, Plan plan);

 private:
  void wireDials();
  void turn(Clip& dial);
  bool gateOpen() const { return !plan_.gate || plan_.gate(); }
  std::vector<Clip*> dials();

  Plan plan_;
};

}  // namespace tarrow
