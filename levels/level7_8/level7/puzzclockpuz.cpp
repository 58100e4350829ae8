/*
 * Opens the clock when both needles rest on their marks, which is tested as each is let go.
 */
#include "levels/level7_8/level7/puzzclockpuz.h"

#include "levels/level7_8/Needle.h"

namespace tarrow::gallery {

puzzclockpuz::puzzclockpuz(level7& gallery) : RoomClip(gallery) {
  onFrame(1, [this] {
    makeTurnable(child("bigneedle"), 40, [this] { released(count1, "bigneedle.hitk", "hit2"); });
    makeTurnable(child("smallneedle"), 140,
                 [this] { released(count2, "smallneedle.hit", "hit1"); });
  });
}

void puzzclockpuz::released(bool& counts, std::string_view tip, std::string_view mark) {
  // Worked out afresh at each release, so a needle moved off its mark loses its flag. Until use2
  // is set neither needle can count.
  counts = progress().use2 && child(tip).overlaps(child(mark));
  if (!count1 || !count2) return;
  progress().openclock = true;
  goTo("s5");
  room().host().interAdFun();
}

}  // namespace tarrow::gallery
