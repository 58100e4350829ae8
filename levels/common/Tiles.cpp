/*
 * Reads and sets puzzle boards through their numbered children, whose current frames are the only
 * record of the faces, so nothing here needs syncing with the picture.
 */
#include "levels/common/Tiles.h"

#include <numeric>
#include <utility>

namespace tarrow {

std::vector<Clip*> tilesOf(Clip& board, std::string_view prefix, int count) {
  std::vector<Clip*> tiles;
  for (int number = 1; number <= count; ++number) tiles.push_back(&board.child(prefix, number));
  return tiles;
}

void setFaces(Clip& board, std::string_view prefix, const std::vector<int>& faces) {
  int number = 0;
  for (const int face : faces) board.child(prefix, ++number).show(face);
}

bool showsFaces(Clip& board, std::string_view prefix, const std::vector<int>& faces) {
  int number = 0;
  for (const int face : faces) {
    if (board.child(prefix, ++number).frame() != face) return false;
  }
  return true;
}

std::vector<int> facesInOrder(int count) {
  std::vector<int> faces(count);
  std::iota(faces.begin(), faces.end(), 1);
  return faces;
}

// The remainder wraps before the one is added: with four frames, 3 gives 4 and 4 gives 1.
void turnDial(Clip& dial) { dial.show(dial.frame() % dial.frameCount() + 1); }

void resetDials(Clip* lock, std::string_view prefix, int count) {
  if (lock) setFaces(*lock, prefix, std::vector<int>(count, 1));
}

void TileSwap::hold(const Clip& tile) {
  heldName_ = tile.name();
  heldFace_ = tile.frame();
}

// The held tile is looked up beside this one, so both need the same parent. Clearing the held face
// ends the hold.
void TileSwap::swapWith(Clip& tile) {
  tile.parent()->child(heldName_).show(tile.frame());
  tile.show(std::exchange(heldFace_, 0));
}

}  // namespace tarrow
