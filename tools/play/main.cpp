// tarrow-play: the real game without a window, on virtual time, driven by commands.

#include <iostream>
#include <optional>

#include "host/native/FileStorage.h"
#include "host/native/Pack.h"
#include "tools/play/Answers.h"
#include "tools/play/Failure.h"
#include "tools/play/Folders.h"
#include "tools/play/Interpreter.h"
#include "tools/play/Trace.h"

namespace tarrow::play {
namespace {

constexpr const char* kUsage =
    "usage: tarrow-play [--store DIR] [--seed N] [--no-ads] [--trace FILE] [SCRIPT]\n"
    "Reads one command a line and answers each with a line of JSON; see tests/README.md.\n";

// An empty string means that the option was not given: no storage, no trace, or commands from
// standard input instead of a script.
struct Request {
  Game::Options options;
  std::string store;
  std::string trace;
  std::string script;
  bool help = false;
};

// Options may come in any order, before or after the script, and the last of a repeated one wins.
// The arguments are a copy, because reading uses them up.
Request parse(Arguments arguments) {
  Request request;
  while (!arguments.empty()) {
    if (arguments.accept("--store")) {
      request.store = arguments.word("a folder");
    } else if (arguments.accept("--seed")) {
      request.options.seed = arguments.seed();
    } else if (arguments.accept("--no-ads")) {
      request.options.ads = false;
    } else if (arguments.accept("--trace")) {
      request.trace = arguments.word("a file");
    } else if (arguments.accept("--help")) {
      request.help = true;
    } else {
      const std::string& word = arguments.word("a script");
      // A leading dash is refused so that a mistyped option is not taken for a file name. A second
      // script is refused as well.
      if (word.starts_with('-') || !request.script.empty()) throw Failure("unexpected " + word);
      request.script = word;
    }
  }
  return request;
}

void converse(Interpreter& interpreter) {
  for (std::string line; std::getline(std::cin, line);) {
    const Command command = Command::parse(line);
    // Blank lines get no answer, so a caller must not wait for one.
    if (command.words.empty()) continue;
    try {
      // The flush of endl matters: a program at the other end of a pipe may wait for this answer
      // before it sends its next command.
      std::cout << interpreter.run(command) << std::endl;
    } catch (const std::runtime_error& error) {
      std::cout << errorAnswer(error.what()) << std::endl;
    }
  }
}

// Unlike a conversation, a script stops at its first error, since later lines build on earlier
// ones. The error goes to standard output as an answer and to standard error with its line number.
bool playThrough(Interpreter& interpreter, const Script& script) {
  for (const Command& command : script.commands) {
    try {
      std::cout << interpreter.run(script, command) << std::endl;
    } catch (const std::runtime_error& error) {
      std::cout << errorAnswer(error.what()) << std::endl;
      std::cerr << "tarrow-play: stopped at line " << command.line << ": " << error.what() << '\n';
      return false;
    }
  }
  return true;
}

bool serve(const Request& request) {
  const Pack pack(packFolder());
  std::optional<FileStorage> storage;
  if (!request.store.empty()) storage.emplace(request.store);
  // The player uses the library and the storage, so both are declared before it and destroyed
  // after it.
  Player player(pack.library(), request.options, storage ? &*storage : nullptr);
  Trace trace;
  if (!request.trace.empty()) player.watch(trace);

  const bool live = request.script.empty();
  Interpreter interpreter(player, pack,
                          live ? Interpreter::Mode::Live : Interpreter::Mode::Scripted);
  if (live) converse(interpreter);
  // A conversation counts as passed whatever its answers were, and the script is loaded only if
  // there is one.
  const bool passed = live || playThrough(interpreter, Script::load(request.script));

  // Reached after a script that failed too, because playThrough returns false instead of throwing.
  // That leaves a trace of the failing run.
  if (!request.trace.empty()) trace.save(request.trace, request.options);
  return passed;
}

}  // namespace
}  // namespace tarrow::play

// Exits with 0 after success or help, 1 if a script stopped at an error, and 2 if an exception got
// this far, as with bad arguments or an unreadable script.
int main(int argc, char** argv) {
  using namespace tarrow::play;
  try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const Request request = parse(Arguments(words));
    if (!request.help) return serve(request) ? 0 : 1;
    std::cout << kUsage;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tarrow-play: " << error.what() << '\n';
    return 2;
  }
}
