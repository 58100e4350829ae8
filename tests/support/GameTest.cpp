/*
 * Drives one player through script commands on behalf of a test. Both forms of play end in an
 * interpreter made for that single run, so state that lasts between calls sits in the player.
 * playUntil and playFrom cut a room's script at the same step, one running what precedes it and
 * the other the rest.
 */
#include "tests/support/GameTest.h"

#include "host/native/Pack.h"
#include "tools/play/Failure.h"
#include "tools/play/Folders.h"
#include "tools/play/Interpreter.h"
#include "tools/play/Search.h"

namespace tarrow {

const Pack& testPack() {
  static const Pack pack(play::packFolder());
  return pack;
}

play::Script roomScript(int level) { return play::Script::load(play::roomScriptFile(level)); }

// Destroys the previous player, so a reference taken from player() earlier must not be used
// afterwards.
void GameTest::restart(Game::Options options, Storage* storage) {
  player_ = std::make_unique<play::Player>(testPack().library(), options, storage);
}

void GameTest::play(const std::string& commands) {
  play(play::Script::parse("commands", commands));
}

void GameTest::play(const play::Script& script) {
  play::Interpreter(*player_, testPack()).run(script);
}

void GameTest::playUntil(int level, std::string_view step) {
  play(roomScript(level).before(step));
  play("home");
}

void GameTest::playFrom(int level, std::string_view step) {
  play::Script script = roomScript(level);
  // The commands before the step form a prefix, so their number tells how many to drop.
  const auto skipped = std::ssize(script.before(step).commands);
  script.commands.erase(script.commands.begin(), script.commands.begin() + skipped);
  play(script);
}

Clip& GameTest::clip(std::string_view path) {
  if (Clip* found = play::findBest(player_->stage(), path)) return *found;
  throw play::Failure("there is no " + std::string(path));
}

}  // namespace tarrow
