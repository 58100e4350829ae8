#include "levels/common/DialLock.h"

#include "levels/common/Tiles.h"

namespace tarrow {

void DialLock::define(Room& room, std::string className, Plan plan) {
  room.defineClass(std::move(className), Factory([&room, plan = std::move(plan)] {
                     return std::make_unique<DialLock>(room, plan);
                   }));
}

DialLock::DialLock(Room& room, Plan plan) : RoomClip(room), plan_(std::move(plan)) {
  onFrame(1, [this] { after(plan_.deafFor, [this] { wireDials(); }); });
}

void DialLock::wireDials() {
  for (Clip* dial : dials()) dial->onPress([this, dial] { turn(*dial); });
}

void DialLock::turn(Clip& dial) {
  turnDial(dial);
  if (!showsFaces(*this, plan_.dialPrefix, plan_.combination)) return;
  if (plan_.gateTested == Gate::AtMatch && !gateOpen()) return;

  if (plan_.freezesWhenSolved) {
    for (Clip* each : dials()) each->unwire();
  }
  rewardAfter(plan_.rewardDelay, [this] {
    if (plan_.gateTested == Gate::AtMatch || gateOpen()) plan_.reward();
  });
  room().host().interAdFun();
}

std::vector<Clip*> DialLock::dials() {
  return tilesOf(*this, plan_.dialPrefix, static_cast<int>(plan_.combination.size()));
}

}  // namespace tarrow
