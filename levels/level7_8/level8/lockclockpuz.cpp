/*
 * Turns each release of the needle into one step of a three-mark sequence: a hit on the next mark
 * lights one more lamp, a miss puts them all out, and the third opens the lock.
 */
#include "levels/level7_8/level8/lockclockpuz.h"

#include "levels/level7_8/Needle.h"

namespace tarrow::den {
namespace {

constexpr int kMarks = 3;
constexpr float kNeedleOffset = 120;
constexpr Glow kLampGlow{.color = 0xCC0099, .alpha = 7, .blur = 7, .strength = 7, .quality = 7};

}  // namespace

lockclockpuz::lockclockpuz(level8& den) : RoomClip(den) {
  onFrame(1, [this] { makeTurnable(child("bigneedle"), kNeedleOffset, [this] { release(); }); });
}

void lockclockpuz::release() {
  Clip& needle = child("bigneedle");
  const bool onNextMark = needle.child("hit").overlaps(child("hit", cout + 1));
  // Until ph4 is set even a right release gives 0. With cout at 1 only hit mark 2 counts, so
  // touching mark 1 again starts the sequence over.
  cout = onNextMark && progress().ph4 ? cout + 1 : 0;
  showLamps();
  needle.setRotation(0);
  if (cout < kMarks) return;

  progress().openlock = true;
  goTo("s10");
  room().host().interAdFun();
}

void lockclockpuz::showLamps() {
  for (int mark = 1; mark <= kMarks; ++mark) {
    Clip& lamp = child("g", mark);
    const bool lit = mark <= cout;
    lamp.show(lit ? 2 : 1);
    lamp.setGlow(lit ? std::optional(kLampGlow) : std::nullopt);
  }
}

}  // namespace tarrow::den
