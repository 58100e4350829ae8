/*
 * Holds one SVG file as a tree of styled elements, which are found by id or listed as exports.
 */
#pragma once

#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/bake/svg/Element.h"
#include "tools/bake/svg/StyleSheet.h"

namespace tarrow::bake {

// One SVG file, parsed and styled.
class Document {
 public:
  Document(std::filesystem::path path, std::string_view xml);
  // A copy's ids_ and exports_ would still point into the original's tree. Declaring these also
  // rules out an implicit move.
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  const Element& root() const { return root_; }
  const Element* find(std::string_view id) const;
  const std::vector<const Element*>& exports() const { return exports_; }

 private:
  void collectStyles(const Element& element);
  void finish(Element& element);

  std::filesystem::path path_;
  StyleSheet styles_;
  Element root_;
  std::unordered_map<std::string_view, const Element*> ids_;
  std::vector<const Element*> exports_;
};

}  // namespace tarrow::bake
