#pragma once

#include <string>
#include <vector>

#include "levels/common/RoomClip.h"

namespace tarrow {

// A row of dials that a press turns, and that opens when a press leaves them on the combination.
class DialLock : public RoomClip<Room> {
 public:
  struct Plan {
    std::string dialPrefix;
    std::vector<int> combination;    // the frame of each dial
    std::vector<const bool*> clues;  // it stays shut until all of these have been found
  };

  DialLock(Room& room, Plan plan, Action reward);

 private:
  void wireDials();
  void turn(Clip& dial);
  bool cluesFound() const;
  const LockStyle& style() { return room().plan().locks; }
  std::vector<Clip*> dials();

  Plan plan_;
  Action reward_;
};

// Makes `className` a lock of this plan, in the room's style.
inline void defineDialLock(Room& room, std::string className, DialLock::Plan plan, Action reward) {
  defineClip<DialLock>(room, std::move(className), std::move(plan), std::move(reward));
}

}  // namespace tarrow
