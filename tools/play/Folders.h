#pragma once

#include <filesystem>
#include <vector>

// Where the tools find what they play.

namespace tarrow::play {

// The pack beside the program, or else the one that this build was configured with.
std::filesystem::path packFolder();
// tests/scripts/levelN.play
std::filesystem::path roomScriptFile(int level);
// The levels that have a script.
std::vector<int> scriptedLevels();

}  // namespace tarrow::play
