#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/svg/Element.h"

namespace tarrow::bake {

// The `.class` rules of one SVG file, with those it imports.
class StyleSheet {
 public:
  void add(std::string css, Location start);

  // Overrides the element's attributes with its classes' rules, and those with its own `style`.
  void applyTo(Element& element) const;

 private:
  struct Rule {
    std::vector<std::string> classes;  // an element needs all of them
    Attributes declarations;
  };

  void addImport(std::string_view statement, const Location& where);
  void addRule(std::string_view selectors, std::string_view body, const Location& where);

  std::vector<Rule> rules_;                     // weakest first
  std::deque<std::filesystem::path> imported_;  // the locations in the rules point here
};

}  // namespace tarrow::bake
