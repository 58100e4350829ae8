#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/bake/pictures/Picture.h"

namespace tarrow::bake {

// Earlier results on disk, by digest. Several processes may share the folder, and it may be deleted
// at any time; a damaged entry counts as missing.
class Cache {
 public:
  explicit Cache(const std::filesystem::path& folder);

  std::optional<Box> findExtent(const std::string& key) const;
  void store(const std::string& key, const Box& extent) const;

  std::optional<Picture> findPicture(const std::string& key) const;
  void store(const std::string& key, const Picture& picture) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tarrow::bake
