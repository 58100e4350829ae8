#pragma once

#include "levels/common/RoomClip.h"
#include "levels/common/Tiles.h"
#include "levels/level7_8/level8/level8.h"

namespace tarrow::den {

// The jukebox's picture: sixteen shuffled tiles, of which two touches exchange any two.
class puzzlegswap : public RoomClip<level8> {
 public:
  explicit puzzlegswap(level8& den);

 private:
  void shuffle();
  void touch(Clip& tile);

  TileSwap swap_;
};

}  // namespace tarrow::den
