/*
 * Plays a picture puzzle by swapping frames: the cells stay where they are, and a piece moves when
 * another cell shows its frame. A press lifts a piece onto a carried clip, pointer moves shift the
 * gap, and the release fills it and tests the order.
 */
#include "levels/level3_5/SlidingPicture.h"

#include <utility>

#include "levels/common/Tiles.h"

namespace tarrow {
namespace {

constexpr int kCells = 9;
constexpr int kEmptyFace = 10;

}  // namespace

SlidingPicture::SlidingPicture(Room& room, std::string pieceSymbol)
    : RoomClip(room), pieceSymbol_(std::move(pieceSymbol)) {}

void SlidingPicture::deal(const std::vector<int>& pieces) {
  setFaces(*this, "c", pieces);
  cells_ = tilesOf(*this, "c", kCells);
  for (Clip* cell : cells_) cell->onPress([this, cell] { lift(*cell); });
  anticipate(pieceSymbol_);
}

void SlidingPicture::lift(Clip& cell) {
  carried_ = &add(pieceSymbol_);
  carried_->show(cell.frame());
  carried_->startDrag();
  cell.show(kEmptyFace);
  empty_ = &cell;
  followPointer([this] { slideAside(); }, [this] { drop(); });
}

void SlidingPicture::slideAside() {
  for (Clip* cell : cells_) {
    if (cell == empty_ || !cell->child("hit").overlaps(*carried_)) continue;
    // With piece 3 lifted from c1 and drawn over c2 showing 5, c1 takes 5 and c2 becomes the gap.
    empty_->show(cell->frame());
    cell->show(kEmptyFace);
    empty_ = cell;
    return;
  }
}

void SlidingPicture::drop() {
  // The gap is filled before the test, since its face 10 belongs to no finished picture.
  std::exchange(empty_, nullptr)->show(carried_->frame());
  std::exchange(carried_, nullptr)->remove();
  if (!showsFaces(*this, "c", facesInOrder(kCells))) return;
  for (Clip* cell : cells_) cell->unwire();
  solved();
}

}  // namespace tarrow
