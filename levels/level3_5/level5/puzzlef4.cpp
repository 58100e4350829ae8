/*
 * Shuffles the nine tiles on frame 1 for as long as a1 is unset, and sets a1 on solving, so that a
 * finished picture is not dealt again.
 */
#include "levels/level3_5/level5/puzzlef4.h"

#include "nature/randomNumber.h"
#include "stage/Stage.h"

namespace tarrow::laundry {

std::vector<int> shuffledTiles(Room& room) {
  return randomNumber::generateRandom(1, 9, room.stage().random());
}

puzzlef4::puzzlef4(level5& laundry)
    : SlidingPicture(laundry, "addpuzzle1"), progress_(laundry.progress) {
  onFrame(1, [this] {
    if (!progress_.a1) deal(shuffledTiles(room()));
  });
}

void puzzlef4::solved() {
  room().host().interAdFun();
  rewardAfter(400ms, [this] {
    progress_.a1 = true;
    show(2);
    room().child("drag_hint").hide();
  });
}

}  // namespace tarrow::laundry
