#pragma once

#include <filesystem>
#include <string>

#include "host/native/File.h"
#include "stage/Library.h"

namespace tarrow {

// The baked assets in their folder. Pictures stay on the disk until they are asked for.
class Pack {
 public:
  // Throws std::runtime_error, with one line for the player, if the pack is missing or damaged.
  explicit Pack(const std::filesystem::path& folder);

  const std::filesystem::path& folder() const { return folder_; }
  const Library& library() const { return library_; }
  // The picture's WebP image; empty if it cannot be read. Any thread may ask.
  std::string pictureBytes(PictureId id) const;
  // Throws the same kind of line as the constructor, for damage that is found later.
  [[noreturn]] void reportDamage(const std::string& what) const;

 private:
  Library readLibrary() const;

  std::filesystem::path folder_;
  Library library_;
  File pictures_;
};

}  // namespace tarrow
