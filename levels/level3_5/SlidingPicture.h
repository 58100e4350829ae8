#pragma once

#include <string>
#include <vector>

#include "levels/common/RoomClip.h"

namespace tarrow {

// A picture in nine pieces on the cells c1 to c9. A dragged piece leaves an empty cell, which
// travels under it as the pieces passed over slide aside; where it is let go, it fills that cell.
class SlidingPicture : public RoomClip<Room> {
 protected:
  // `pieceSymbol` is the exported clip that shows the dragged piece; it has a cell's frames.
  SlidingPicture(Room& room, std::string pieceSymbol);

  // Lays out the pieces and lets them be dragged.
  void deal(const std::vector<int>& pieces);
  // A drop has completed the picture, which now takes no more drags.
  virtual void solved() = 0;

 private:
  void lift(Clip& cell);
  void slideAside();
  void drop();

  std::string pieceSymbol_;
  std::vector<Clip*> cells_;
  Clip* empty_ = nullptr;    // during a drag, the cell without a piece
  Clip* carried_ = nullptr;  // and the piece under the finger
};

}  // namespace tarrow
