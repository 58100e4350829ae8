/*
 * Makes one random action at a time, each followed by a random pause. Aims are drawn mostly from
 * clips that listen for touches, and the taps and drags made here ask mayPress first, so that few
 * of them leave the room. Points, pauses and choices come from the random source, so the same seed
 * gives the same fingers.
 */
#include "tools/soak/RandomFingers.h"

#include <array>
#include <cmath>

#include "levels/common/Room.h"
#include "tools/play/Search.h"

namespace tarrow::soak {
namespace {

using Kind = play::Gesture::Kind;

// Repeated entries weigh more: two of the ten are 0 ms, so one action in five has no pause after
// it.
constexpr std::array<Time, 10> kPauses{0ms,   0ms,   20ms,  50ms,  90ms,
                                       150ms, 250ms, 400ms, 700ms, 1500ms};
constexpr std::array kTilts{-0.9, -0.6, 0.0, 0.0, 0.6, 0.9};
constexpr int kAimingTries = 8;

}  // namespace

void RandomFingers::act() {
  struct Habit {
    int percent;
    void (RandomFingers::*action)();
  };
  // The percentages must add up to 100; with less, some draws would do nothing.
  static constexpr std::array<Habit, 8> kHabits{{{36, &RandomFingers::tapTarget},
                                                 {20, &RandomFingers::tryItem},
                                                 {12, &RandomFingers::doubleTap},
                                                 {10, &RandomFingers::goBack},
                                                 {10, &RandomFingers::drag},
                                                 {5, &RandomFingers::tapAnywhere},
                                                 {4, &RandomFingers::tilt},
                                                 {3, &RandomFingers::interrupt}}};
  int draw = below(100);
  for (const Habit& habit : kHabits) {
    // Each habit takes its share off the draw, and the one that brings it below zero acts. A draw
    // of 50 leaves 14 after the first and -6 after the second, so it tries an item.
    draw -= habit.percent;
    if (draw >= 0) continue;
    (this->*habit.action)();
    return pause();
  }
}

void RandomFingers::doubleTap() {
  const Point at = onTarget();
  tap(at);
  // The gap is 0, 40, 80 or 120 ms, always shorter than the beat that scripted touches keep. The
  // second tap goes to the same point, whatever lies there by then.
  player_.wait(below(4) * 40ms);
  tap(at);
}

void RandomFingers::tryItem() {
  const std::vector<int> items = player_.bar();
  if (!items.empty()) {
    // Picks an item first, so that the tap on a target that follows may use it. With an empty bar
    // only that tap is made.
    tap(within(player_.game().room()->bar().icon(items[below(items.size())]).bounds()));
    pause();
  }
  tapTarget();
}

void RandomFingers::goBack() {
  if (Room* room = player_.game().room()) tap(within(room->backButton().bounds()));
}

void RandomFingers::drag() {
  const Point from = onTarget();
  if (!mayPress(from)) return;
  player_.press(from);
  for (int moves = 1 + below(14); moves > 0; --moves) {
    // Half the moves go anywhere on the stage, the others stay within 60 of where the drag began,
    // not of the last point.
    player_.move(oneIn(2) ? within(kStageArea) : within({from.x - 60, from.y - 60, 120, 120}));
    if (oneIn(4)) pause();
    // Rarely, the interruption comes while the finger is still down.
    if (oneIn(60)) interrupt();
  }
  player_.release();
}

void RandomFingers::tilt() { player_.tilt(kTilts[below(kTilts.size())]); }

void RandomFingers::interrupt() {
  if (oneIn(2)) return player_.perform({Kind::Back});
  player_.perform({Kind::FocusOff});
  pause();
  // Focus always comes back, so the actions that follow do not play to a game without it.
  player_.perform({Kind::FocusOn});
}

void RandomFingers::pause() { player_.wait(kPauses[below(kPauses.size())]); }

void RandomFingers::tap(Point at) {
  if (mayPress(at)) player_.tap(at);
}

bool RandomFingers::mayPress(Point at) {
  // Outside a room, a press might start another level.
  if (!player_.game().room()) return false;
  // Goes up through the parents, because a touch on a button's label is a touch on the button.
  for (const Clip* clip = player_.stage().screen().touchedAt(at); clip; clip = clip->parent()) {
    if (clip->name() == "yes_btn") return false;
    // Leaving the room throws away the muddle made so far, so it must be rare.
    if (clip->name() == "menuBtn" || clip->name() == "levelSelectBtn") return oneIn(8);
  }
  return true;
}

// A target may be covered at the chosen point, so another target and point are drawn, up to eight
// times. After that any point of the stage will do.
Point RandomFingers::onTarget() {
  const std::vector<Clip*> targets = play::wiredClips(player_.stage());
  for (int tries = 0; tries < kAimingTries && !targets.empty(); ++tries) {
    Clip& target = *targets[below(targets.size())];
    const Point at = within(target.bounds());
    if (play::reaches(at, target)) return at;
  }
  return within(kStageArea);
}

// A point of the box that is on the screen, or of the whole screen if there is none.
Point RandomFingers::within(const Rect& box) {
  const Rect area = box.overlaps(kStageArea) ? box.intersection(kStageArea) : kStageArea;
  const auto along = [this](float start, float length) {
    // Whole numbers, like the points of a search. Rounding down may land just outside a box with a
    // fractional edge: a start of 10.5 can give 10.
    return std::floor(start + length * static_cast<float>(random_.fraction()));
  };
  return {along(area.x, area.w), along(area.y, area.h)};
}

}  // namespace tarrow::soak
