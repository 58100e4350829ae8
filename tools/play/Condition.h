#pragma once

#include <functional>
#include <string>

#include "tools/play/Arguments.h"
#include "tools/play/Player.h"

namespace tarrow::play {

// Something that a script asks of the game's state: "scene s2", "not shown door".
class Condition {
 public:
  // Takes all the words.
  explicit Condition(Arguments words);

  bool holds(Player& player) const;
  // Throws a Failure, which says what was found, unless it holds.
  void require(Player& player) const;

 private:
  bool negated_;
  std::string subject_;
  std::string wanted_;
  std::function<std::string(Player&)> read_;
};

}  // namespace tarrow::play
