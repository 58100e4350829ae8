#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/bake/clips/Timeline.h"
#include "tools/bake/svg/Sources.h"

namespace tarrow::bake {

// The attributes that describe a clip: its element's own, then those of what a <use> refers to.
class Declaration {
 public:
  // A still stands for itself: nothing is taken from one, or from behind one.
  Declaration(const Element& element, Sources& sources);
  // Only the element's own.
  explicit Declaration(const Element& element) : chain_{&element} {}

  // The element that gives the attribute, if any does.
  const Element* find(std::string_view attribute) const;
  // A rectangle, in the clip's coordinates.
  std::optional<Box> box(std::string_view attribute) const;
  Timeline timeline() const { return {find("data-labels"), find("data-length")}; }

 private:
  std::vector<const Element*> chain_;
};

}  // namespace tarrow::bake
