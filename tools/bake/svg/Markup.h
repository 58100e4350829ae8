#pragma once

#include <string>
#include <vector>

namespace tarrow::bake {

struct Definition;

// A piece of SVG text that depends on no file: it refers to definitions by a digest of their
// content, so equal text means an equal picture.
struct Markup {
  std::string text;
  std::vector<const Definition*> needs;
  double spill = 0;  // how far filters may paint beyond the shapes

  void append(const Markup& other);
  // A <defs> of all that the text needs, directly or not.
  std::string definitions() const;
};

// An element, ready to be referred to.
struct Definition {
  std::string id;
  Markup markup;
};

}  // namespace tarrow::bake
