#pragma once

#include <memory>
#include <string>

#include "tools/play/Arguments.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"

namespace tarrow {
class Pack;
class Painter;
}  // namespace tarrow

namespace tarrow::play {

// Turns commands into a player's gestures, and answers them. tests/README.md lists the commands.
class Interpreter {
 public:
  enum class Mode {
    Live,      // whoever sends the commands sees an ad and deals with it
    Scripted,  // a touch on a path closes a full-screen ad that is in its way
  };

  Interpreter(Player& player, const Pack& pack, Mode mode = Mode::Scripted);
  ~Interpreter();

  // Gives the answer, a line of JSON. Throws a Failure or a Fault.
  std::string run(const Command& command);
  // The same for a command of a script, whose line the error then names.
  std::string run(const Script& script, const Command& command);
  void run(const Script& script);

 private:
  std::string execute(Arguments words);
  Gesture gesture(const std::string& name, Arguments& arguments);
  Point aim(Arguments& arguments);
  void shoot(const std::string& file);

  Player& player_;
  const Pack& pack_;
  Mode mode_;
  std::unique_ptr<Painter> painter_;  // made for the first shot
};

}  // namespace tarrow::play
