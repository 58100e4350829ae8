#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/play/Command.h"

namespace tarrow::play {

struct Script {
  std::string name;
  std::vector<Command> commands;

  static Script parse(std::string name, const std::string& text);
  // Throws a Failure if the file cannot be read.
  static Script load(const std::filesystem::path& file);

  // The commands before `step TEXT`. Throws a Failure if there is no such step.
  Script before(std::string_view step) const;
  // "level1.play:12: touch hit3", for messages.
  std::string cite(const Command& command) const;
};

}  // namespace tarrow::play
