#pragma once

#include <set>

#include "tools/play/Player.h"

namespace tarrow::soak {

// What must be true after every gesture, whatever the fingers do. Throws a play::Fault otherwise.
class Invariants : public play::Observer {
 public:
  explicit Invariants(play::Player& player) : player_(player) { player.watch(*this); }

  void after(const play::Gesture& gesture) override;

 private:
  void checkClocks(const Room* room) const;
  void checkItems();
  void checkIcons(Room& room) const;

  play::Player& player_;
  std::set<int> held_;
  std::set<int> spent_;  // in this visit to the room
};

}  // namespace tarrow::soak
