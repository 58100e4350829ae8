#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarrow::play {

// One line of a script, without its comment.
struct Command {
  std::vector<std::string> words;
  int line = 0;

  // A blank line or a comment gives no words.
  static Command parse(std::string_view text, int line = 0);

  const std::string& name() const { return words.front(); }
  // The words from the `first` on.
  std::string text(std::size_t first = 0) const;
};

}  // namespace tarrow::play
