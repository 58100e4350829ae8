/*
 * Gives a test its own folder under the system's temporary one and removes it with all its
 * contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/native/File.h"

namespace tarrow {

// An empty folder that lasts for one test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarrow-XXXXXX";
    // Writes the final name over the X's, so it needs a string of its own to change.
    path_ = ::mkdtemp(pattern.data());
  }
  // A copy would remove the same folder a second time, perhaps while it is still in use.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  // A missing file reads as empty, like a file without text.
  std::string read(const std::string& name) const {
    return File::toRead(path_ / name).readAll().value_or("");
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tarrow
