/*
 * Makes one random compass glow each second and turns the glowing one at a press, until the faces
 * match and the chart has been looked at.
 */
#include "levels/level7_8/level7/puzzlee3.h"

#include "levels/common/Tiles.h"
#include "nature/randomNumber.h"
#include "stage/Stage.h"

namespace tarrow::gallery {
namespace {

constexpr int kCompasses = 6;

}  // namespace

puzzlee3::puzzlee3(level7& gallery) : RoomClip(gallery) {
  onFrame(1, [this] { setid = every(1s, [this] { tick(); }); });
}

void puzzlee3::tick() {
  // Wired from the first tick on, because until then lit_ is 0 and names no compass.
  onPress("puz.r1", [this] { turnLit(); });
  light(randomNumber::generateRandom(1, kCompasses, stage().random()).front());
}

void puzzlee3::turnLit() {
  Clip& board = child("puz");
  turnDial(board.child("s", lit_));
  if (!progress().ph8 || !showsFaces(board, "s", {5, 3, 1, 5, 7, 1})) return;

  light(0);
  // A further tick would light a compass and wire the button again, so it has to stop before the
  // button is unwired.
  cancel(setid);
  board.child("r1").unwire();
  rewardAfter(300ms, [this] {
    progress().openarrow = true;
    room().bar().remove(Chart);
    room().child("buttonfix").show(4);
  });
  room().host().interAdFun();
}

void puzzlee3::light(int compass) {
  lit_ = compass;
  for (Clip* each : tilesOf(child("puz"), "s", kCompasses)) {
    each->setGlow(each->number() == lit_ ? std::optional(glowVarh) : std::nullopt);
  }
}

}  // namespace tarrow::gallery
