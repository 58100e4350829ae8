#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"

// Dials, tiles and cells: the numbered children of a board, whose frames are their faces.

namespace tarrow {

// The children `prefix`1 to `prefix``count`.
std::vector<Clip*> tilesOf(Clip& board, std::string_view prefix, int count);

void setFaces(Clip& board, std::string_view prefix, const std::vector<int>& faces);
bool showsFaces(Clip& board, std::string_view prefix, const std::vector<int>& faces);
// The faces 1 to `count`: every tile in its own place.
std::vector<int> facesInOrder(int count);

// One face on, and from the last back to the first.
void turnDial(Clip& dial);
// Turns a lock's dials back to their first faces, if the lock is there.
void resetDials(Clip* lock, std::string_view prefix, int count);

// Two touches that exchange two tiles' faces. It knows the first tile by name, so it may outlive
// it.
class TileSwap {
 public:
  bool holding() const { return heldFace_ != 0; }
  void hold(const Clip& tile);
  // Exchanges `tile` with the one held, which is then let go.
  void swapWith(Clip& tile);

 private:
  std::string heldName_;
  int heldFace_ = 0;
};

}  // namespace tarrow
