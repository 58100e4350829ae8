#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/bake/svg/Document.h"

namespace tarrow::bake {

// The SVG files, each loaded when it is first needed, and the references between them.
class Sources {
 public:
  const Document& load(const std::filesystem::path& path);

  // The element that "file.svg#id" or "#id" means at that place.
  const Element& resolve(std::string_view reference, const Location& where);
  // The element that this one's `href` means.
  const Element& target(const Element& element) {
    return resolve(element.get("href"), element.where);
  }

 private:
  const Document* tryLoad(const std::filesystem::path& path);

  std::unordered_map<std::string, Document> documents_;
  // Spares working out a path for every reference.
  std::map<std::pair<const std::filesystem::path*, std::string>, const Document*> neighbours_;
};

}  // namespace tarrow::bake
