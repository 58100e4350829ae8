#include "levels/level3_5/level4/FlowerPot.h"

namespace tarrow::conservatory {

puz5::puz5(level4& level) : RoomClip(level) {
  onFrame(1, [this] { onPress("flower.hit_mc", [this] { carry(); }); });
  touchLeadsOn(1, "flrhit");
  records(2, progress().open4);
  touchLeadsTo(2, "flr1hit", "flrpg");
}

// Lifting the finger does not put the pot down: it follows until it reaches the saucer.
void puz5::carry() {
  Clip& flower = child("flower");
  flower.setTouchable(false);  // or it would lie between a mouse and everything else
  flower.moveTo(pointer());
  flower.followPointer([this] { moved(); }, [this] { carry(); });
}

void puz5::moved() {
  child("flower").moveTo(pointer());
  for (const char* target : {"flrhit", "flr1hit", "flr2hit", "flr3hit"}) {
    if (!child(target).overlaps(child("flower.hit_mc"))) continue;
    show(2);
    room().host().interAdFun();
    return;
  }
}

}  // namespace tarrow::conservatory
