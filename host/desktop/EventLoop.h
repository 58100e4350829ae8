#pragma once

#include <chrono>
#include <optional>

#include "host/desktop/PointerInput.h"
#include "host/desktop/Screen.h"
#include "host/desktop/TiltInput.h"
#include "stage/Stage.h"

namespace tarrow {

// Feeds the stage SDL's events and real time, and sleeps whenever nothing can change.
class EventLoop {
 public:
  EventLoop(Stage& stage, Window& window, Screen& screen)
      : stage_(stage), screen_(screen), pointer_(stage, window) {}

  // Until the player quits.
  void run();
  // Sleeps until an event comes or something is due, but no longer than `patience`; then handles
  // all that has happened. A press or a release is on the screen when it returns.
  void turn(std::optional<Time> patience = std::nullopt);

 private:
  using Clock = std::chrono::steady_clock;

  Time now() const;
  std::optional<Time> nextDuty() const;
  void catchUp();
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void setActive(bool active);

  Stage& stage_;
  Screen& screen_;
  PointerInput pointer_;
  TiltInput tilt_;
  Clock::time_point start_ = Clock::now();
  Time nextFrame_{};     // motion and the passing of time are not shown before this
  bool unshown_ = true;  // the stage may have changed since it was shown
  bool active_ = true;
  bool quitting_ = false;
};

}  // namespace tarrow
