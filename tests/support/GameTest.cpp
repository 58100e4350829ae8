#include "tests/support/GameTest.h"

#include "host/native/Pack.h"
#include "tools/play/Failure.h"
#include "tools/play/Interpreter.h"
#include "tools/play/Search.h"

namespace tarrow {

const Pack& testPack() {
  static const Pack pack(TARROW_PACK_DIR);
  return pack;
}

play::Script roomScript(int level) {
  return play::Script::load(TARROW_SCRIPTS_DIR "/level" + std::to_string(level) + ".play");
}

std::vector<int> scriptedLevels() {
  std::vector<int> levels;
  for (const auto& [level, file] : play::roomScripts(TARROW_SCRIPTS_DIR)) levels.push_back(level);
  return levels;
}

std::string levelName(const testing::TestParamInfo<int>& level) {
  return "Level" + std::to_string(level.param);
}

void GameTest::restart(Game::Options options) {
  player_ = std::make_unique<play::Player>(testPack().library(), options);
}

void GameTest::play(const std::string& commands) { play(play::Script::parse("commands", commands)); }

void GameTest::play(const play::Script& script) {
  play::Interpreter(*player_, testPack()).run(script);
}

void GameTest::playUntil(int level, std::string_view step) {
  play(roomScript(level).before(step));
  play("home");
}

void GameTest::playFrom(int level, std::string_view step) {
  play::Script script = roomScript(level);
  const auto skipped = std::ssize(script.before(step).commands);
  script.commands.erase(script.commands.begin(), script.commands.begin() + skipped);
  play(script);
}

Clip& GameTest::clip(std::string_view path) {
  if (Clip* found = play::findBest(player_->stage(), path)) return *found;
  throw play::Failure("there is no " + std::string(path));
}

}  // namespace tarrow
