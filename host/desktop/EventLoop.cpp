/*
 * Runs the stage on real time. Each turn finds out when something is next due, sleeps until then
 * or until an event, brings the stage's clock up to the present, handles the events and paints if
 * needed. Time is caught up first so that the events act on a stage that has reached the present.
 */
#include "host/desktop/EventLoop.h"

#include <algorithm>
#include <utility>

namespace tarrow {
namespace {

bool isBackKey(const SDL_KeyboardEvent& key) {
  return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

// These may come a thousand times a second.
bool isMotion(const SDL_Event& event) {
  return event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION ||
         event.type == SDL_SENSORUPDATE;
}

bool awaitEvent(SDL_Event& event, std::optional<Time> longest) {
  if (!longest) return SDL_WaitEvent(&event);
  // Rounded down, a wait of 0.4 ms would become 0, and the loop would spin until the moment came.
  // A duty that is overdue gives a negative span, which is raised to 0 because SDL takes -1 as a
  // wait without end.
  const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(std::max(*longest, Time{}));
  return SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()));
}

}  // namespace

void EventLoop::run() {
  while (!quitting_) turn();
}

void EventLoop::turn(std::optional<Time> patience) {
  if (const std::optional<Time> duty = nextDuty()) {
    // A duty is a moment on the loop's clock, and patience is a span from now. With neither, the
    // sleep lasts until an event.
    patience = std::min(*duty - now(), patience.value_or(Time::max()));
  }
  SDL_Event event;
  bool hasEvent = awaitEvent(event, patience);
  catchUp();
  bool urgent = false;
  for (; hasEvent; hasEvent = SDL_PollEvent(&event)) {
    handle(event);
    urgent |= !isMotion(event);
  }

  // Motion that comes 5 ms before the next frame is handled but not painted. The flag then makes
  // that frame the next duty, so it is painted even if no other event follows.
  unshown_ = !urgent && stage_.now() < nextFrame_;
  if (unshown_) return;
  screen_.show(stage_);
  nextFrame_ = frameAfter(stage_.now());
}

Time EventLoop::now() const { return std::chrono::duration_cast<Time>(Clock::now() - start_); }

std::optional<Time> EventLoop::nextDuty() const {
  if (unshown_ || !tilt_.atRest()) return nextFrame_;
  const std::optional<Time> idle = stage_.idleFor();
  return idle ? std::optional(stage_.now() + *idle) : std::nullopt;
}

// Frames that were missed still get their readings, so a slow machine skips no angle.
void EventLoop::catchUp() {
  const Time until = now();
  while (!tilt_.atRest() && frameAfter(stage_.now()) <= until) {
    // After three missed frames the stage advances and tilts three times, unless the tilt comes to
    // rest sooner. The time left over is added after the loop.
    stage_.advance(frameAfter(stage_.now()) - stage_.now());
    stage_.tilt(tilt_.nextReading());
  }
  stage_.advance(until - stage_.now());
}

void EventLoop::handle(const SDL_Event& event) {
  pointer_.handle(event);
  tilt_.handle(event);
  if (event.type == SDL_KEYDOWN && isBackKey(event.key)) stage_.backKey();
  if (event.type == SDL_WINDOWEVENT) handle(event.window);
  if (event.type == SDL_QUIT) quitting_ = true;
}

void EventLoop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: screen_.invalidate(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Whatever is held now will be let go in another window.
      pointer_.letGo();
      tilt_.letGo();
      setActive(false);
      break;
    default: break;
  }
}

void EventLoop::setActive(bool active) {
  // Only a change reaches the stage: gaining the focus while already active does nothing.
  if (std::exchange(active_, active) != active) stage_.setActive(active);
}

}  // namespace tarrow
