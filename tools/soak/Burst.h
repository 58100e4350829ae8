#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/Random.h"
#include "tools/play/Interpreter.h"
#include "tools/play/Trace.h"
#include "tools/soak/Invariants.h"

namespace tarrow::soak {

// One game in search of a dead end: the room's script up to a random point, a burst of random
// fingers, and then the script again and again, without the lines that fail, until the room is
// left.
class Burst {
 public:
  // The seed decides everything. The pack and the script must outlive the burst.
  Burst(const Pack& pack, int level, const play::Script& script, std::uint32_t seed);

  // What went wrong, if anything.
  std::optional<std::string> run();
  // A script for tarrow-play of all that has been done so far.
  std::string replay() const;

 private:
  void muddle(std::size_t nextCommand);
  void finish();
  void attempt(const play::Command& command);
  // Enters the level again if the player has walked out; false after the escape.
  bool stayInRoom();

  int level_;
  const play::Script& script_;
  Game::Options options_;
  Random random_;
  play::Player player_;
  play::Interpreter interpreter_;
  play::Trace trace_;
  Invariants invariants_{player_};
  std::vector<std::string> skipped_;  // in the last pass, and why
};

}  // namespace tarrow::soak
