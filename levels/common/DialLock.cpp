#include "levels/common/DialLock.h"

namespace tarrow {

void turnDial(Clip& dial) { dial.show(dial.frame() % dial.frameCount() + 1); }

bool showsFaces(Clip& board, std::string_view prefix, const std::vector<int>& faces) {
  int number = 0;
  for (const int face : faces) {
    if (board.child(prefix, ++number).frame() != face) return false;
  }
  return true;
}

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
  std::vector<Clip*> all;
  for (int number = 1; number <= std::ssize(plan_.combination); ++number) {
    all.push_back(&child(plan_.dialPrefix, number));
  }
  return all;
}

}  // namespace tarrow
