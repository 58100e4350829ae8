/*
 * Finds the pack and the room scripts, from the program's own place or from paths fixed when it
 * was compiled.
 */
#include "tools/play/Folders.h"

#include <string>

namespace tarrow::play {
namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 9;

}  // namespace

fs::path packFolder() {
  std::error_code error;
  // If the link cannot be read, this is a bare "pack" in the working directory, so error has to be
  // checked too.
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path() / "pack";
  return !error && fs::exists(beside) ? beside : fs::path(TARROW_PACK_DIR);
}

fs::path roomScriptFile(int level) {
  return fs::path(TARROW_SCRIPTS_DIR) / ("level" + std::to_string(level) + ".play");
}

std::vector<int> scriptedLevels() {
  std::vector<int> levels;
  for (int level = 1; level <= kLevels; ++level) {
    if (fs::exists(roomScriptFile(level))) levels.push_back(level);
  }
  return levels;
}

}  // namespace tarrow::play
