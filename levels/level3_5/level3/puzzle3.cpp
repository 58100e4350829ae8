/*
 * Checks taps against one fixed sequence of twenty cells, four to a cross. A tap in order lights
 * its cell and counts up; from the fourth on, delayed calls bring the marks up to date, and five
 * marked crosses open the case.
 */
#include "levels/level3_5/level3/puzzle3.h"

#include <iterator>

#include "levels/common/Tiles.h"

namespace tarrow::gamesroom {
namespace {

constexpr int kCells = 16;
constexpr int kCrosses = 5;
constexpr int kTapsInCross = 4;
// The four corners in reading order, then the middle.
constexpr int kOrder[] = {1, 6, 2, 5, 3, 8, 4, 7, 9, 14, 10, 13, 11, 16, 12, 15, 6, 11, 7, 10};
// The middle cross lies on cells that are lit already.
constexpr Glow kRedGlow{.color = 0xFF0000, .alpha = 1, .blur = 4, .strength = 4, .quality = 4};

}  // namespace

puzzle3::puzzle3(level3& games) : RoomClip(games) {
  onFrame(1, [this] {
    for (Clip* cell : tilesOf(*this, "r", kCells)) cell->onPress([this, cell] { tap(*cell); });
  });
}

void puzzle3::tap(Clip& cell) {
  // The length is tested first, so a tap after the twentieth starts over without reading past the
  // sequence.
  if (steps_ == std::ssize(kOrder) || cell.number() != kOrder[steps_]) return startOver();
  // Steps 16 to 19 belong to the fifth cross: 16 / 4 + 1 = 5.
  cell.setGlow(steps_ / kTapsInCross + 1 == kCrosses ? kRedGlow : kYellowGlow);
  if (++steps_ >= kTapsInCross) after(100ms, [this] { markCrosses(); });
}

void puzzle3::startOver() {
  steps_ = marked_ = 0;
  for (Clip* cell : tilesOf(*this, "r", kCells)) cell->setGlow(std::nullopt);
  for (Clip* mark : tilesOf(*this, "xbox", kCrosses)) setFaces(*mark, "box", {1, 1});
}

void puzzle3::markCrosses() {
  // Counted when the delay ends, so a wrong tap in the meantime leaves 0 crosses. A part cross is
  // dropped: 7 / 4 = 1.
  marked_ = steps_ / kTapsInCross;
  for (Clip* mark : tilesOf(*this, "xbox", marked_)) setFaces(*mark, "box", {2, 2});
  rewardAfter(100ms, [this] { openIfComplete(); });
}

void puzzle3::openIfComplete() {
  if (marked_ < kCrosses) return;
  parent()->show(3);
  room().host().interAdFun();
}

}  // namespace tarrow::gamesroom
