/*
 * Decides by recursion whether an element holds only art, following its children and its <use>
 * target. Answers are remembered per element, and an unfinished answer doubles as the mark that
 * reveals a cycle.
 */
#include "tools/bake/clips/PlainArt.h"

#include <algorithm>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {

bool PlainArt::fills(const Element& element) {
  if (!element.isContainer()) return true;
  // The reference stays valid while the recursion adds entries, as an unordered_map never moves
  // its elements.
  std::optional<bool>& answer = known_[&element];
  if (answer) return *answer;

  bool plain = element.tag != "svg";
  if (element.tag == "use") {
    const Element& target = sources_.target(element);
    // An entry without an answer belongs to a caller further up, so this <use> leads back into
    // itself.
    if (const auto found = known_.find(&target); found != known_.end() && !found->second) {
      element.fail("reference cycle through " + inQuotes(element.get("href")));
    }
    plain = isPlain(target);
  }
  for (const Element& child : element.children) {
    // isPlain() comes first so that each such child is searched for cycles, even once the answer
    // is no.
    if (child.isDrawnInPlace()) plain = isPlain(child) && plain;
  }
  answer = plain;
  return plain;
}

bool PlainArt::isPlain(const Element& element) {
  return fills(element) && std::ranges::none_of(element.attributes, [](const auto& attribute) {
           return isOneOf(attribute.first, {"data-name", "data-class", "data-frames", "data-still",
                                            "data-resolution", "pointer-events"});
         });
}

}  // namespace tarrow::bake
