/*
 * Joins a game to devices that only take notes, and feeds it one gesture at a time. perform()
 * tells the observers before and after, while deliver() makes the calls on the stage. Only a wait
 * moves the game's clock.
 */
#include "tools/play/Player.h"

#include <utility>

#include "levels/common/Room.h"
#include "tools/play/Failure.h"

namespace tarrow::play {

// The game is handed devices_ and memory_, so both must stay declared before game_ in the class.
Player::Player(const Library& library, Game::Options options, Storage* storage)
    : game_(library,
            {.sound = devices_,
             .storage = storage ? *storage : memory_,
             .links = devices_,
             .app = devices_},
            options) {}

void Player::perform(const Gesture& gesture) {
  // Once the game has exited, gestures are dropped and observers do not hear of them.
  if (devices_.exited) return;
  for (Observer* observer : observers_) observer->before(gesture);
  deliver(gesture);
  for (Observer* observer : observers_) observer->after(gesture);
}

void Player::raiseFaults() {
  if (devices_.faults.empty()) return;
  std::string all;
  // The list is emptied before the throw, so no fault is raised twice.
  for (const std::string& fault : std::exchange(devices_.faults, {})) {
    all += (all.empty() ? "fault: " : "; ") + fault;
  }
  throw Fault(all);
}

std::string_view Player::scene() { return game_.room() ? game_.room()->scene() : ""; }

std::vector<int> Player::bar() {
  return game_.room() ? game_.room()->bar().items() : std::vector<int>();
}

void Player::deliver(const Gesture& gesture) {
  using enum Gesture::Kind;
  switch (gesture.kind) {
    case Wait: return pass(gesture.length);
    case Press: return stage().press(gesture.at);
    case Move: return stage().move(gesture.at);
    case Release: return stage().release();
    // Only noted here; it reaches the stage with the frames of later waits.
    case Tilt: tilt_ = gesture.tilt; return;
    case Back: return stage().backKey();
    case FocusOn: return stage().setActive(true);
    case FocusOff: return stage().setActive(false);
  }
}

void Player::pass(Time length) {
  const Time until = stage().now() + length;
  // Once a tilt has been given, even 0, the wait is cut at each frame. With frames at 40 and 80
  // ms, going from 10 to 90 takes steps of 30, 40 and 10, with a tilt after the first two.
  while (tilt_ && frameAfter(stage().now()) <= until) {
    stage().advance(frameAfter(stage().now()) - stage().now());
    stage().tilt(*tilt_);
  }
  stage().advance(until - stage().now());
}

}  // namespace tarrow::play
