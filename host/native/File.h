#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarrow {

// An open file or folder. On one that could not be opened, every operation fails.
class File {
 public:
  static File toRead(const std::filesystem::path& path);
  static File toOverwrite(const std::filesystem::path& path);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  std::optional<std::size_t> size() const;
  // Several threads may read at once.
  std::optional<std::string> read(std::size_t offset, std::size_t length) const;
  std::optional<std::string> readAll() const;
  bool write(std::string_view bytes);
  // Returns once all that was written is on the disk.
  bool sync();

 private:
  explicit File(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace tarrow
