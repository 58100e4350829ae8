#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tools/bake/pictures/Cache.h"

namespace tarrow::bake {

struct OvenOptions {
  std::filesystem::path cache;
  int jobs = 1;
  // Told of each picture that had to be rendered; never called from two threads at once.
  std::function<void(size_t done, size_t total)> onProgress = [](size_t, size_t) {};
};

// Drawings that come out alike share a picture; those that paint nothing have no entry.
using BakedPictures = std::unordered_map<const Drawing*, std::shared_ptr<const Picture>>;

// Bakes drawings in parallel, each distinct one once, and only those that the cache lacks.
class Oven {
 public:
  explicit Oven(OvenOptions options) : options_(std::move(options)), cache_(options_.cache) {}

  // One for each drawing, in order.
  std::vector<std::optional<Plan>> plan(const std::vector<const Drawing*>& drawings) const;
  BakedPictures bake(const std::vector<const Drawing*>& drawings) const;

 private:
  OvenOptions options_;
  Cache cache_;
};

}  // namespace tarrow::bake
