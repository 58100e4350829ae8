#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tools/play/Player.h"
#include "tools/play/Script.h"

namespace tarrow {

class Pack;

// The baked pack, loaded once.
const Pack& testPack();
// tests/scripts/levelN.play
play::Script roomScript(int level);

// A fresh game with the real assets, on the splash screen. A command that fails ends the test with
// its line and the reason.
class GameTest : public testing::Test {
 protected:
  GameTest() { restart({}); }

  // A storage, if given, must last as long as commands are played.
  void restart(Game::Options options, Storage* storage = nullptr);
  // Runs commands, one a line.
  void play(const std::string& commands);
  void play(const play::Script& script);
  // Runs a room's script up to `step TEXT`, and goes home as that step would.
  void playUntil(int level, std::string_view step);
  // Runs a room's script from `step TEXT` to its end.
  void playFrom(int level, std::string_view step);

  play::Player& player() { return *player_; }
  // The instance that a script would mean by this path; its absence ends the test.
  Clip& clip(std::string_view path);

 private:
  std::unique_ptr<play::Player> player_;
};

}  // namespace tarrow
