/*
 * Turns script text into a list of commands that remember their line numbers, so that later
 * messages can cite them. Loading reads the whole file and hands it to the parser with the path as
 * the script's name. Cutting a script off at a step keeps that name, so citations from the shorter
 * script still point to the same place.
 */
#include "tools/play/Script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/play/Failure.h"

namespace tarrow::play {

Script Script::parse(std::string name, const std::string& text) {
  Script script{.name = std::move(name)};
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    Command command = Command::parse(line, ++number);
    if (!command.words.empty()) script.commands.push_back(std::move(command));
  }
  return script;
}

Script Script::load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // On some platforms a directory opens as a stream without an error, so it needs a test of its
  // own.
  if (!stream || std::filesystem::is_directory(file)) throw Failure("cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return parse(file.string(), text.str());
}

Script Script::before(std::string_view step) const {
  // The first match wins if two steps share a text. The step itself is left out, so a script that
  // begins with it yields no commands.
  const auto found = std::ranges::find_if(commands, [step](const Command& command) {
    return command.name() == "step" && command.text(1) == step;
  });
  if (found == commands.end()) throw Failure(name + " has no step \"" + std::string(step) + "\"");
  return {name, {commands.begin(), found}};
}

std::string Script::cite(const Command& command) const {
  return name + ":" + std::to_string(command.line) + ": " + command.text();
}

}  // namespace tarrow::play
