#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tarrow::bake {

// A place in an asset file.
struct Location {
  const std::filesystem::path* file = nullptr;
  int line = 0;

  std::string text() const { return file->string() + ":" + std::to_string(line); }
};

// A fault in an asset, worded as a compiler would: "file:line: reason".
class AssetError : public std::runtime_error {
 public:
  AssetError(const Location& where, const std::string& reason)
      : std::runtime_error(where.text() + ": " + reason) {}
};

}  // namespace tarrow::bake
