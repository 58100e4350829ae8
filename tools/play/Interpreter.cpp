/*
 * Runs commands against a player. Each run() hands the words to execute(), which answers queries
 * itself, calls itself for the command inside an "if" or a "try", and passes the others on as a
 * shot, a script command, a tap or a single gesture. Faults that the game has noted are raised
 * after each command, whether it succeeded or failed. For a command of a script, the error is
 * thrown again as the same type, with the script's line and the current scene or page added to its
 * text.
 */
#include "tools/play/Interpreter.h"

#include "host/native/Pack.h"
#include "host/native/Painter.h"
#include "tools/play/Answers.h"
#include "tools/play/Condition.h"
#include "tools/play/Failure.h"
#include "tools/play/ScriptCommands.h"
#include "tools/play/Search.h"
#include "tools/play/Touching.h"

namespace tarrow::play {
namespace {

std::string onlyWord(Arguments& arguments, std::string_view what) {
  const std::string& word = arguments.word(what);
  arguments.end();
  return word;
}

// The number is in milliseconds and may have a fraction, which is rounded to the unit of Time. The
// sign is checked before rounding, so that a tiny negative length is refused and does not become
// 0.
Time waitOf(Arguments& arguments) {
  const std::chrono::duration<double, std::milli> length(arguments.number());
  if (length < 0ms) throw Failure("time does not run backwards");
  return std::chrono::round<Time>(length);
}

Gesture::Kind focusOf(Arguments& arguments) {
  if (arguments.accept("on")) return Gesture::Kind::FocusOn;
  if (arguments.accept("off")) return Gesture::Kind::FocusOff;
  throw Failure("expected on or off");
}

std::vector<Clip*> targets(Stage& stage) {
  std::vector<Clip*> clips = wiredClips(stage);
  std::erase_if(clips, [](Clip* clip) { return !touchPoint(*clip); });
  return clips;
}

}  // namespace

Interpreter::Interpreter(Player& player, const Pack& pack, Mode mode)
    : player_(player), pack_(pack), mode_(mode) {}

// Defined here because the unique_ptr needs the complete Painter to delete it, and the header only
// declares that class.
Interpreter::~Interpreter() = default;

std::string Interpreter::run(const Command& command) {
  try {
    std::string answer = execute(Arguments(command.words));
    player_.raiseFaults();
    return answer;
  } catch (const Failure&) {
    player_.raiseFaults();  // a fault is the likelier cause
    throw;
  }
}

std::string Interpreter::run(const Script& script, const Command& command) {
  const auto located = [&](const std::exception& error) {
    const std::string_view where =
        player_.scene().empty() ? player_.game().page() : player_.scene();
    return script.cite(command) + ": " + error.what() + " (on \"" + std::string(where) + "\")";
  };
  try {
    return run(command);
  } catch (const Failure& failure) {
    throw Failure(located(failure));
  } catch (const Fault& fault) {
    throw Fault(located(fault));
  }
}

void Interpreter::run(const Script& script) {
  for (const Command& command : script.commands) run(script, command);
}

std::string Interpreter::execute(Arguments words) {
  const std::string& name = words.word("a command");
  if (name == "state") {
    words.end();
    return stateAnswer(player_);
  }
  if (name == "targets") {
    words.end();
    return foundAnswer(targets(player_.stage()));
  }
  if (name == "find") return foundAnswer(findAll(player_.stage(), onlyWord(words, "a path")));
  // What follows "then" is a command of its own, so "if" and "try" can be nested. When the
  // condition does not hold, that command is not even looked at, and the answer is the same as for
  // one that was done.
  if (name == "if") return Condition(words.upTo("then")).holds(player_) ? execute(words) : kDone;
  if (name == "try") {
    try {
      // Gestures made before the failure are not undone. Faults noted meanwhile stay with the
      // player until run() raises them.
      return execute(words);
    } catch (const Failure&) {
      return kDone;
    }
  }

  if (name == "shot") {
    shoot(onlyWord(words, "a file"));
  } else if (const ScriptCommand command = scriptCommand(name)) {
    command(player_, words);
  } else if (name == "tap") {
    player_.tap(aim(words));
  } else {
    // The whole line is read before the gesture is performed, so one with words too many does not
    // reach the game half done.
    const Gesture parsed = gesture(name, words);
    words.end();
    player_.perform(parsed);
  }
  return kDone;
}

Gesture Interpreter::gesture(const std::string& name, Arguments& arguments) {
  using enum Gesture::Kind;
  if (name == "wait") return {.kind = Wait, .length = waitOf(arguments)};
  if (name == "press") return {.kind = Press, .at = aim(arguments)};
  if (name == "move") return {.kind = Move, .at = aim(arguments)};
  if (name == "release") return {.kind = Release};
  if (name == "tilt") return {.kind = Tilt, .tilt = arguments.number()};
  if (name == "back") return {.kind = Back};
  if (name == "focus") return {.kind = focusOf(arguments)};
  throw Failure("unknown command \"" + name + "\"");
}

// Takes the rest of the line. Coordinates are used as they are, without a look at the stage. A
// path is first tried as things stand, and only if it cannot be touched does a scripted run close
// an ad and try again through aimAt().
Point Interpreter::aim(Arguments& arguments) {
  const Place place = arguments.place();
  arguments.end();
  if (const auto* point = std::get_if<Point>(&place)) return *point;
  const auto& path = std::get<std::string>(place);
  if (const auto point = touchPoint(player_.stage(), path, Reach::Any)) return *point;
  if (mode_ == Mode::Scripted) closeAd(player_);
  return aimAt(player_, path);
}

void Interpreter::shoot(const std::string& file) {
  try {
    if (!painter_) painter_ = std::make_unique<Painter>(pack_, kStageArea.w, kStageArea.h);
    painter_->paint(player_.stage().draw());
    painter_->savePng(file);
  } catch (const std::runtime_error& error) {
    // As a Failure, a shot that cannot be painted or saved can be passed over by "try".
    throw Failure(error.what());
  }
}

}  // namespace tarrow::play
