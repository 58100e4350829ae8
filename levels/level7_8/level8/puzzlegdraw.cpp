/*
 * Trails a line and a ball after the pointer and counts the dots the ball meets in numerical
 * order. The count outlives the stroke, so the next one goes on from the first dot not yet passed.
 */
#include "levels/level7_8/level8/puzzlegdraw.h"

#include "levels/common/Tiles.h"

namespace tarrow::den {
namespace {

constexpr int kDots = 18;
constexpr int kFishAlight = 2;

}  // namespace

puzzlegdraw::puzzlegdraw(level8& den) : RoomClip(den) {
  onFrame(1, [this] {
    for (Clip* dot : tilesOf(*this, "s", kDots)) dot->onPress([this] { beginStroke(); });
  });
}

void puzzlegdraw::beginStroke() {
  child("mc").line() = {.points = {pointer()}, .width = 4, .color = 0xFF0000};
  child("ball").reveal();
  child("ball").moveTo(pointer());
  followPointer([this] { extendStroke(); }, [this] { endStroke(); });
}

void puzzlegdraw::extendStroke() {
  child("mc").line().points.push_back(pointer());
  Clip& ball = child("ball");
  ball.moveTo(pointer());
  while (cnt < kDots && ball.overlaps(child("s", cnt + 1))) ++cnt;
}

void puzzlegdraw::endStroke() {
  child("mc").line().points.clear();
  // A full count reached before ph5 is set is kept, so the end of any later stroke then solves the
  // puzzle.
  if (cnt < kDots || !progress().ph5) return;

  // The dots are unwired before the wait, so that no new stroke can bring the reward twice.
  for (Clip* dot : tilesOf(*this, "s", kDots)) dot->unwire();
  show(kFishAlight);
  rewardAfter(500ms, [this] {
    progress().opendraw = true;
    room().bar().remove(StarChart);
    room().child("clllue").hide();
    room().child("hammercups").show(2);
  });
  room().host().interAdFun();
}

}  // namespace tarrow::den
