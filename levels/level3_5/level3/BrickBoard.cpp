/*
 * Runs the tray of bricks and the board they fill. Frame 2 makes the bricks draggable; a release
 * then settles them, sending home those off their places and recording the others in
 * `progress().d`, from which a later restore rebuilds the board.
 */
#include "levels/level3_5/level3/BrickBoard.h"

#include <algorithm>

#include "levels/common/Tiles.h"

namespace tarrow::gamesroom {
namespace {

constexpr int kBricks = 9;
// Indexed by brick number less one: brick 1 belongs on brd5, so it fills d[4].
constexpr int kPlaceOfBrick[kBricks] = {5, 1, 4, 2, 6, 7, 3, 8, 9};

int placeOf(const Clip& brick) { return kPlaceOfBrick[brick.number() - 1]; }

bool full(const Progress& progress) {
  return std::count(progress.d.begin(), progress.d.end(), true) == kBricks;
}

void showInPlace(Clip& board, Clip& brick) {
  board.child("brd", placeOf(brick)).setAlpha(1);
  brick.hide();
}

}  // namespace

BrickBoard::BrickBoard(level3& games) : RoomClip(games) {
  onFrame(2, [this] {
    progress().b7 = true;
    wireBricks();
  });
}

void BrickBoard::wireBricks() {
  for (Clip* brick : tilesOf(*this, "br", kBricks)) {
    // Stored in tile order but looked up by brick number, so the two must agree.
    homes_.push_back(brick->position());
    brick->onPress([this, brick] {
      brick->startDrag();
      followPointer(nullptr, [this] { settleBricks(); });
    });
  }
}

void BrickBoard::settleBricks() {
  for (Clip* brick : tilesOf(*this, "br", kBricks)) {
    if (!brick->overlaps(child("brd", placeOf(*brick)))) {
      brick->moveTo(homes_[brick->number() - 1]);
      continue;
    }
    progress().d[placeOf(*brick) - 1] = true;
    showInPlace(*this, *brick);
    if (full(progress())) {
      child("board_mc").show(2);
      room().host().interAdFun();
    }
  }
}

void restoreBrickBoard(Clip& board, const Progress& progress) {
  if (!progress.b7) return;
  // The bricks are worked on frame 2, so it is shown before they are put in place.
  board.show(2);
  for (Clip* brick : tilesOf(board, "br", kBricks)) {
    if (progress.d[placeOf(*brick) - 1]) showInPlace(board, *brick);
  }
  if (full(progress)) board.child("board_mc").show(2);
}

}  // namespace tarrow::gamesroom
