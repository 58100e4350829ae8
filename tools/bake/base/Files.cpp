/*
 * Reads, replaces and lists files for the baker. Replacing compares with the present content
 * first, then writes a draft beside the target and renames it over.
 */
#include "tools/bake/base/Files.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace tarrow::bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  // A read that comes up short counts as a failure, while an empty file yields an empty string.
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
    return std::nullopt;
  }
  return content;
}

void replaceFile(const fs::path& path, std::string_view content) {
  // A missing file reads as nothing, which differs even from empty content, so it is still
  // created.
  if (readFile(path) == content) return;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Staying in the same folder keeps the rename within one file system; the random number keeps
  // concurrent writers apart.
  const fs::path draft = path.string() + ".draft" + std::to_string(std::random_device()());
  std::ofstream file(draft, std::ios::binary);
  file.write(content.data(), std::ssize(content));
  // Closing flushes the last bytes, so the stream is checked only after it.
  file.close();
  if (!file) {
    fs::remove(draft);
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(draft, path);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no set order.
  std::ranges::sort(files);
  return files;
}

}  // namespace tarrow::bake
