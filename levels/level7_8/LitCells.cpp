/*
 * Lights the cells that are touched and counts the right ones in a row, giving the reward when the
 * count reaches the plan's number with the clue found.
 */
#include "levels/level7_8/LitCells.h"

#include "levels/common/Tiles.h"

namespace tarrow {
namespace {

constexpr int kDark = 1;
constexpr int kLit = 2;
constexpr Time kBeat = 300ms;

}  // namespace

LitCells::LitCells(Room& room, Plan plan, Action reward)
    : RoomClip(room), plan_(std::move(plan)), reward_(std::move(reward)) {
  onFrame(1, [this] {
    after(kBeat, [this] {
      for (Clip* cell : cells()) cell->onPress([this, cell] { touch(*cell); });
    });
  });
}

void LitCells::touch(Clip& cell) {
  cell.show(kLit);
  if (!plan_.isRight(cell.number(), cnt)) {
    cnt = 0;
    after(kBeat, [this] {
      for (Clip* each : cells()) each->show(kDark);
    });
    return;
  }
  // The clue must already be found at the touch that brings the count to needed; a count filled
  // earlier earns nothing, and a wrong touch starts it again.
  if (++cnt != plan_.needed || !plan_.clue) return;
  for (Clip* each : cells()) each->unwire();
  rewardAfter(kBeat, reward_);
  room().host().interAdFun();
}

std::vector<Clip*> LitCells::cells() { return tilesOf(*this, "s", plan_.cells); }

}  // namespace tarrow
