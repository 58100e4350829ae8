#pragma once

#include "host/common/TiltRamp.h"
#include "host/desktop/Sdl.h"

namespace tarrow {

// How the device is held: by the arrow keys while they are in use, otherwise by its
// accelerometer, if it has one.
class TiltInput {
 public:
  TiltInput();

  void handle(const SDL_Event& event);
  void letGo() { keys_.letGo(); }

  // Level, and reported so.
  bool atRest() const { return keys_.atRest() && sensed_ == 0 && reported_ == 0; }
  // The x reading in g for the next displayed frame.
  double nextReading();

 private:
  Owned<SDL_Sensor> accelerometer_;
  TiltRamp keys_;
  double sensed_ = 0;
  double reported_ = 0;
};

}  // namespace tarrow
