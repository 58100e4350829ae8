/*
 * Lights tiles as they are touched in the planned order and calls solved() at the last one.
 */
#include "levels/level3_5/level4/TapOrder.h"

#include "levels/common/Tiles.h"

namespace tarrow::conservatory {

TapOrder::TapOrder(level4& level, Plan plan) : RoomClip(level), plan_(std::move(plan)) {
  onFrame(1, [this] {
    for (Clip* tile : tilesOf(*this, plan_.prefix, plan_.tiles)) {
      tile->onPress([this, tile] { press(*tile); });
    }
  });
}

void TapOrder::press(Clip& tile) {
  // The length test must come before the lookup: with all lit, lit_ is one past the end of order.
  if (!mayBegin() || lit_ == plan_.order.size() || tile.number() != plan_.order[lit_]) return;
  tile.setGlow(Glow{.color = plan_.glow, .inner = true});
  if (++lit_ == plan_.order.size()) solved();
}

}  // namespace tarrow::conservatory
