/*
 * Turns a dial on a press and then compares the whole row with the combination. The room's style
 * sets how long the dials stay dead at first, and whether missing clues spoil the match itself or
 * just the reward.
 */
#include "levels/common/DialLock.h"

#include <algorithm>

#include "levels/common/Tiles.h"

namespace tarrow {

DialLock::DialLock(Room& room, Plan plan, Action reward)
    : RoomClip(room), plan_(std::move(plan)), reward_(std::move(reward)) {
  onFrame(1, [this] { after(style().deafFor, [this] { wireDials(); }); });
}

void DialLock::wireDials() {
  for (Clip* dial : dials()) dial->onPress([this, dial] { turn(*dial); });
}

void DialLock::turn(Clip& dial) {
  turnDial(dial);
  if (!showsFaces(*this, plan_.dialPrefix, plan_.combination)) return;
  // The dials stay live here, so the player can come back to the combination once the clues are
  // found.
  if (style().gate == LockStyle::Gate::AtMatch && !cluesFound()) return;

  if (style().freezesWhenSolved) {
    for (Clip* each : dials()) each->unwire();
  }
  rewardAfter(style().rewardDelay, [this] {
    // Asked when the reward falls due, so with AtReward a clue found during the delay still
    // counts.
    if (style().gate == LockStyle::Gate::AtMatch || cluesFound()) reward_();
  });
  room().host().interAdFun();
}

bool DialLock::cluesFound() const {
  // True for an empty list, so a lock without clues needs the combination alone.
  return std::all_of(plan_.clues.begin(), plan_.clues.end(),
                     [](const bool* found) { return *found; });
}

std::vector<Clip*> DialLock::dials() {
  return tilesOf(*this, plan_.dialPrefix, static_cast<int>(plan_.combination.size()));
}

}  // namespace tarrow
