/*
 * Runs a dragging game: a press on the iron starts the drag, and as it moves its sole is tested
 * against the ribbons first, then against the mark that is due. Four round trips lead to frame 2,
 * which records the result and offers the shirt.
 */
#include "levels/level3_5/level3/puzzle5.h"

#include "levels/common/Tiles.h"

namespace tarrow::gamesroom {
namespace {

constexpr int kRibbons = 4;
constexpr int kTrips = 4;

}  // namespace

puzzle5::puzzle5(level3& games) : RoomClip(games) {
  onFrame(1, [this] {
    home_ = child("ironbox").position();
    onPress("ironbox.hit_mc", [this] { grab(); });
  });
  onFrame(2, [this] {
    progress().a27 = true;
    offer({IronedShirt});
  });
}

void puzzle5::grab() {
  Clip& iron = child("ironbox");
  iron.startDrag();
  iron.followPointer([this] { slide(); }, nullptr);
}

void puzzle5::slide() {
  Clip& iron = child("ironbox");
  const Clip& sole = iron.child("hit_mc");
  for (const Clip* ribbon : tilesOf(*this, "rect", kRibbons)) {
    if (!ribbon->overlaps(sole)) continue;
    iron.stopDrag();
    iron.stopFollowing();
    iron.moveTo(home_);
    return;
  }
  if (!child(returning_ ? "m_hit1" : "m_hit2").overlaps(sole)) return;
  returning_ = !returning_;
  if (!returning_) completeTrip();
}

void puzzle5::completeTrip() {
  // The frame runs one ahead of the count: the first trip shows frame 2, the fourth frame 5.
  child("creases").show(++trips_ + 1);
  if (trips_ != kTrips) return;
  child("ironbox").stopFollowing();
  rewardAfter(300ms, [this] {
    room().host().interAdFun();
    show(2);
  });
}

}  // namespace tarrow::gamesroom
