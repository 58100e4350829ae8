#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "tools/bake/clips/Symbol.h"
#include "tools/bake/pictures/Oven.h"

namespace tarrow::bake {

// Lays symbols and their baked pictures out as a pack, storing what is identical once.
class PackWriter {
 public:
  explicit PackWriter(const BakedPictures& baked) : baked_(baked) {}

  void addExport(const std::string& name, const Symbol& symbol) { exports_[name] = add(symbol); }
  void write(const std::filesystem::path& folder) const;

 private:
  using Json = nlohmann::json;

  // An array without repeats.
  struct Table {
    Json rows = Json::array();
    std::unordered_map<std::string, size_t> indices;

    size_t add(Json row);
  };

  size_t add(const Symbol& symbol);
  size_t add(const Picture& picture);
  // Null for a drawing that paints nothing.
  Json describe(const Drawing& drawing);
  Json describe(const Instance& instance);
  static Json describe(const TouchArea& area);

  const BakedPictures& baked_;
  Json exports_ = Json::object();
  Table symbols_;
  Table pictures_;
  std::unordered_map<const Picture*, size_t> pictureIndices_;
  std::string images_;
  std::unordered_map<std::string_view, size_t> imageOffsets_;
};

}  // namespace tarrow::bake
