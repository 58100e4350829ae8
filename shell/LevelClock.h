#pragma once

#include "stage/Clip.h"

namespace tarrow {

// Ticks once for each second of play in a level.
class LevelClock {
 public:
  // The timer is `owner`'s, which must stay on the display.
  explicit LevelClock(Clip& owner) : owner_(owner) {}

  void start(Action tick);
  void pause();
  // Only a paused clock resumes: a running one is not doubled, and a stopped one stays stopped.
  void resume();
  void stop();

 private:
  Clip& owner_;
  Action tick_;                 // null while stopped
  TimerId tId = TimerId::None;  // none while paused or stopped
};

}  // namespace tarrow
