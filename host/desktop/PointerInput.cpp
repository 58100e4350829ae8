/*
 * Sorts mouse and finger events into presses, moves and releases, each with its source and a point
 * on the stage. While a source holds the pointer, events from the others are dropped.
 */
#include "host/desktop/PointerInput.h"

#include <algorithm>

namespace tarrow {
namespace {

Point pointOf(const SDL_TouchFingerEvent& finger) {
  // SDL gives finger positions as fractions of the window, so they need no conversion from pixels.
  return {finger.x * kStageArea.w, finger.y * kStageArea.h};
}

// A held mouse is reported beyond the window too, where no finger could go.
Point withinStage(Point at) {
  return {std::clamp(at.x, 0.0F, kStageArea.w - 1), std::clamp(at.y, 0.0F, kStageArea.h - 1)};
}

}  // namespace

void PointerInput::handle(const SDL_Event& event) {
  constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};
  const auto finger = [&] { return Source{event.tfinger.touchId, event.tfinger.fingerId}; };
  const auto buttonPoint = [&] { return window_.toStage(event.button.x, event.button.y); };
  switch (event.type) {
    case SDL_FINGERDOWN: press(finger(), pointOf(event.tfinger)); break;
    case SDL_FINGERMOTION:
      // With no holder, only the mouse may move the pointer, as it can hover.
      if (holder_) move(finger(), pointOf(event.tfinger));
      break;
    case SDL_FINGERUP: release(finger(), pointOf(event.tfinger)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) press(kMouse, buttonPoint());
      break;
    case SDL_MOUSEMOTION: move(kMouse, window_.toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) release(kMouse, buttonPoint());
      break;
    default: break;
  }
}

void PointerInput::letGo() {
  holder_.reset();
  stage_.release();
}

void PointerInput::press(Source source, Point at) {
  // Letting go first gives the stage a release between the two presses, and frees the pointer for
  // the new one.
  if (holder_ == source) letGo();  // its lifting was lost
  if (holder_) return;
  holder_ = source;
  stage_.press(withinStage(at));
}

void PointerInput::move(Source source, Point at) {
  if (!holder_ || holder_ == source) stage_.move(withinStage(at));
}

void PointerInput::release(Source source, Point at) {
  if (holder_ != source) return;
  // The stage's release takes no position, so the pointer must first be moved to where the source
  // was lifted. This has to happen while the source is still the holder.
  move(source, at);
  letGo();
}

}  // namespace tarrow
