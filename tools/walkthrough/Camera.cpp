/*
 * Turns the player's gestures into moments. A press opens a stroke with the screen as it then is,
 * moves make it a drag, and the release files it; a tilt is filed at once. The release also
 * compares the setting at the first point with the one at the press, to decide whether the
 * resulting screen is worth keeping as the outcome.
 */
#include "tools/walkthrough/Camera.h"

#include <utility>

namespace tarrow::walkthrough {

using Gesture = play::Gesture::Kind;

void Camera::before(const play::Gesture& gesture) {
  if (gesture.kind == Gesture::Press) {
    stroke_ = {.kind = Moment::Kind::Taps,
               .screen = player_.stage().draw(),
               .points = {gesture.at},
               .setting = settingAt(gesture.at)};
  } else if (gesture.kind == Gesture::Move && stroke_) {
    stroke_->kind = Moment::Kind::Drag;
    stroke_->points.push_back(gesture.at);
  } else if (gesture.kind == Gesture::Tilt && gesture.tilt != 0) {
    taken_.push_back({.kind = Moment::Kind::Tilt,
                      .screen = player_.stage().draw(),
                      .leftwards = gesture.tilt < 0});
  }
}

void Camera::after(const play::Gesture& gesture) {
  if (gesture.kind != Gesture::Release || !stroke_) return;
  const bool stays = settingAt(stroke_->points.front()) == stroke_->setting;
  outcome_ = stays ? std::optional(player_.stage().draw()) : std::nullopt;
  taken_.push_back(*std::exchange(stroke_, std::nullopt));
}

std::vector<Moment> Camera::take() { return std::exchange(taken_, {}); }

// The scene, the bar, and the path at that point without its digits: a puzzle's parts are numbered.
std::string Camera::settingAt(Point at) {
  const Clip* touched = player_.stage().screen().touchedAt(at);
  std::string setting = touched ? touched->path() : "";
  // The digits go before the item numbers are added, as those must still tell one bar from
  // another: path "lock/dial3", items 4 and 12 and scene "hall" give "lock/dial 4 12 hall".
  std::erase_if(setting, [](char letter) { return letter >= '0' && letter <= '9'; });
  for (const int item : player_.bar()) setting += " " + std::to_string(item);
  return setting + " " + std::string(player_.scene());
}

}  // namespace tarrow::walkthrough
