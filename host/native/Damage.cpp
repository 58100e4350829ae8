/*
 * Walks two lists of figures side by side and collects the bounds of those without a match, merged
 * until no two boxes overlap.
 */
#include "host/native/Damage.h"

#include <algorithm>

namespace tarrow {
namespace {

// The union is added anew because it may meet a third box: 5 to 25, added to 0 to 10 and 20 to 30,
// leaves 0 to 30.
void add(Damage& damage, const PixelBox& box) {
  const auto met = std::ranges::find_if(damage, [&](const PixelBox& b) { return b.overlaps(box); });
  if (met == damage.end()) return damage.push_back(box);
  const PixelBox both = met->united(box);
  damage.erase(met);
  add(damage, both);
}

}  // namespace

// Figures that both screens have in the same order need no painting; all others do.
Damage damageBetween(const std::vector<Figure>& before, const std::vector<Figure>& after) {
  Damage damage;
  auto unmatched = before.begin();
  const auto removeUpTo = [&](auto end) {
    for (; unmatched != end; ++unmatched) add(damage, unmatched->bounds);
  };
  for (const Figure& figure : after) {
    // The search never goes back, so a figure that changed its order is damaged at both its old
    // and its new place.
    const auto match = std::find(unmatched, before.end(), figure);
    if (match == before.end()) {
      add(damage, figure.bounds);
    } else {
      removeUpTo(match);
      ++unmatched;
    }
  }
  removeUpTo(before.end());
  return damage;
}

}  // namespace tarrow
