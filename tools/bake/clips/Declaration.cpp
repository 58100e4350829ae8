/*
 * Follows <use> references from an element to what it refers to, and answers attribute queries
 * along that chain. The nearest element wins, so a <use> overrides its target.
 */
#include "tools/bake/clips/Declaration.h"

#include "tools/bake/svg/Placement.h"

namespace tarrow::bake {

Declaration::Declaration(const Element& element, Sources& sources) : chain_{&element} {
  while (chain_.back()->tag == "use") {
    const Element& target = sources.target(*chain_.back());
    if (target.has("data-still")) break;
    chain_.push_back(&target);
  }
}

const Element* Declaration::find(std::string_view attribute) const {
  for (const Element* element : chain_) {
    if (element->has(attribute)) return element;
  }
  return nullptr;
}

std::optional<Box> Declaration::box(std::string_view attribute) const {
  Matrix toClip;
  for (const Element* element : chain_) {
    // The first element's own placement is left out, because the clip's coordinates begin inside
    // it.
    if (element != chain_.front()) toClip = toClip * placementOf(*element);
    if (element->has(attribute)) return toClip.bounds(element->box(attribute));
  }
  return std::nullopt;
}

}  // namespace tarrow::bake
