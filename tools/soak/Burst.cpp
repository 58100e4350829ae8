/*
 * Plays one game in three phases: the start of the script, random actions mixed with its next
 * lines, then whole passes of the script to get out. The phases share one player and one random
 * sequence, so a seed repeats the same game. A trace and the invariants watch the player
 * throughout. An error that ends the run comes back as text, and replay then gives the gestures
 * that led to it.
 */
#include "tools/soak/Burst.h"

#include "host/native/Pack.h"
#include "tools/play/Failure.h"
#include "tools/play/Navigation.h"
#include "tools/play/Waiting.h"
#include "tools/soak/RandomFingers.h"

namespace tarrow::soak {
namespace {

constexpr int kMostActions = 60;
// How often the next line of the script comes between the random actions. Chance alone would
// seldom set a room's animations going.
constexpr double kScriptedShare = 0.15;
// A line that fails in one pass may work in the next, once lines further down have changed the
// room.
constexpr int kPasses = 4;

}  // namespace

Burst::Burst(const Pack& pack, int level, const play::Script& script, std::uint32_t seed)
    : level_(level),
      script_(script),
      options_{.seed = seed, .ads = seed % 2 == 1},
      random_(~seed),  // not the game's own sequence
      player_(pack.library(), options_),
      interpreter_(player_, pack) {
  player_.watch(trace_);
}

std::optional<std::string> Burst::run() {
  try {
    // With 20 commands and a fraction of 0.5, last is 10: commands 0 to 10 run, and the muddle
    // goes on from 11.
    const auto last = static_cast<std::size_t>(random_.fraction() * script_.commands.size());
    for (std::size_t i = 0; i <= last; ++i) interpreter_.run(script_, script_.commands.at(i));
    muddle(last + 1);
    finish();
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

std::string Burst::replay() const {
  std::string script = trace_.script(options_);
  for (const std::string& line : skipped_) script += "# skipped " + line + '\n';
  return script;
}

void Burst::muddle(std::size_t nextCommand) {
  RandomFingers fingers(player_, random_);
  const int actions = 1 + static_cast<int>(random_.fraction() * kMostActions);
  for (int action = 0; action < actions && stayInRoom(); ++action) {
    if (random_.fraction() < kScriptedShare && nextCommand < script_.commands.size()) {
      attempt(script_.commands[nextCommand++]);
    } else {
      fingers.act();
    }
  }
}

void Burst::finish() {
  for (int pass = 0; pass < kPasses; ++pass) {
    // Cleared for each pass, so a replay names only the lines that the last one skipped.
    skipped_.clear();
    for (const play::Command& command : script_.commands) {
      if (!stayInRoom()) return;
      attempt(command);
    }
    play::settle(player_);
  }
  // Tested again after settling, because the final command may have set off an exit that took
  // time.
  if (play::hasEscaped(player_)) return;
  std::string bar;
  for (const int item : player_.bar()) bar += " " + std::to_string(item);
  throw play::Fault("the script finds no way out; the bar holds" +
                    (bar.empty() ? " nothing" : bar));
}

void Burst::attempt(const play::Command& command) {
  // Entering the level is left to stayInRoom, and what the script expects of an orderly game need
  // not hold after the muddle.
  if (command.name() == "start" || command.name() == "expect") return;
  try {
    interpreter_.run(command);
  } catch (const play::Failure& failure) {
    skipped_.push_back(script_.cite(command) + ": " + failure.what());
  }
}

bool Burst::stayInRoom() {
  // Must come before the test for a room, or an escaped player could be sent back into the level.
  if (play::hasEscaped(player_)) return false;
  if (!player_.game().room()) play::startLevel(player_, level_);
  return true;
}

}  // namespace tarrow::soak
