#pragma once

#include "stage/Time.h"

namespace tarrow {

// How all the dial locks of one room behave.
struct LockStyle {
  // When a lock asks whether its clues have been found.
  enum class Gate {
    AtMatch,   // until they are, the combination is no match
    AtReward,  // every match asks for an ad; until they are, nothing follows
  };

  Time deafFor{};  // after it appears
  Gate gate = Gate::AtMatch;
  bool freezesWhenSolved = true;
  Time rewardDelay = 100ms;
};

}  // namespace tarrow
