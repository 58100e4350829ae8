/*
 * Lets the cutter be led past the bars by a separate grip, class_hit. While the pointer is
 * followed, the cutter moves to it within the field; reaching the hatch offers the item, and
 * touching a bar resets the cutter and ends the drag.
 */
#include "levels/level3_5/level3/Maze.h"

#include <algorithm>

#include "levels/common/Tiles.h"

namespace tarrow::gamesroom {
namespace {

constexpr int kBars = 4;

Point keptWithin(const Rect& area, Point point) {
  return {std::clamp(point.x, area.x, area.x + area.w),
          std::clamp(point.y, area.y, area.y + area.h)};
}

}  // namespace

Maze::Maze(level3& games) : RoomClip(games) {
  onFrame(1, [this] {
    start_ = child("stobj13").position();
    child("class_hit").setVisible(!room().taken(GlassCutter));
    onPress("class_hit", [this] { grab(); });
  });
}

void Maze::grab() {
  followPointer([this] { slide(); }, [this] { letGo(); });
}

void Maze::slide() {
  Clip& cutter = child("stobj13");
  // Clamping holds the cutter at the field's edge when the pointer runs outside it.
  cutter.moveTo(keptWithin(child("field").bounds(), pointer()));
  if (child("class_hit1").overlaps(cutter)) {
    child("class_hit").hide();
    child("class_hit1").hide();
    offer({GlassCutter});
  }
  for (const Clip* bar : tilesOf(*this, "rc", kBars)) {
    if (!bar->overlaps(cutter)) continue;
    // The cutter goes back first, as letGo puts the grip wherever the cutter lies.
    cutter.moveTo(start_);
    letGo();
  }
}

// The grip stays with the cutter, so that a finger can take it up where it lies.
void Maze::letGo() {
  stopFollowing();
  child("class_hit").moveTo(child("stobj13").position());
}

}  // namespace tarrow::gamesroom
