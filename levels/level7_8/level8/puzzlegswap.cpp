/*
 * Deals sixteen faces at random over the tiles and lets touches swap them in pairs until they
 * stand in order.
 */
#include "levels/level7_8/level8/puzzlegswap.h"

#include "nature/randomNumber.h"
#include "stage/Stage.h"

namespace tarrow::den {
namespace {

constexpr int kTiles = 16;

}  // namespace

puzzlegswap::puzzlegswap(level8& den) : RoomClip(den) {
  onFrame(1, [this] { shuffle(); });
}

void puzzlegswap::shuffle() {
  setFaces(*this, "s", randomNumber::generateRandom(1, kTiles, stage().random()));
  for (Clip* tile : tilesOf(*this, "s", kTiles)) tile->onPress([this, tile] { touch(*tile); });
}

void puzzlegswap::touch(Clip& tile) {
  if (swap_.holding()) {
    swap_.swapWith(tile);
  } else {
    swap_.hold(tile);
  }
  // The order is tested after every touch, so a picture made whole before ph10 is set can still be
  // accepted at a later touch.
  if (!progress().ph10 || !showsFaces(*this, "s", facesInOrder(kTiles))) return;

  for (Clip* each : tilesOf(*this, "s", kTiles)) each->unwire();
  rewardAfter(300ms, [this] {
    progress().openswap = true;
    room().bar().remove(Record);
    goTo("s12");
  });
  room().host().interAdFun();
}

}  // namespace tarrow::den
