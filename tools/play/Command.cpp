/*
 * Splits a script line into words at white space, and joins words again with single spaces.
 */
#include "tools/play/Command.h"

#include <sstream>

namespace tarrow::play {

Command Command::parse(std::string_view text, int line) {
  Command command{.line = line};
  std::istringstream stream{std::string(text)};
  // A word that starts with # ends the line, while a#b is an ordinary word.
  for (std::string word; stream >> word && !word.starts_with('#');) command.words.push_back(word);
  return command;
}

std::string Command::text(std::size_t first) const {
  std::string text;
  for (std::size_t i = first; i < words.size(); ++i) text += (i == first ? "" : " ") + words[i];
  return text;
}

}  // namespace tarrow::play
