/*
 * Joins pieces of SVG text and writes out, once each, the definitions they lean on.
 */
#include "tools/bake/svg/Markup.h"

#include <unordered_set>

namespace tarrow::bake {

// Leaves spill alone, because the caller decides whether spills add up or the largest counts.
void Markup::append(const Markup& other) {
  text += other.text;
  needs.insert(needs.end(), other.needs.begin(), other.needs.end());
}

std::string Markup::definitions() const {
  std::string all = "<defs>";
  std::unordered_set<const Definition*> written;
  for (std::vector<const Definition*> pending = needs; !pending.empty();) {
    const Definition* definition = pending.back();
    pending.pop_back();
    // Definitions can share needs, so the same one may be pending several times.
    if (!written.insert(definition).second) continue;
    const Markup& markup = definition->markup;
    all += markup.text;
    pending.insert(pending.end(), markup.needs.begin(), markup.needs.end());
  }
  return all + "</defs>";
}

}  // namespace tarrow::bake
