/*
 * Runs one repeating one-second timer, where the kept tick action tells a paused clock from a
 * stopped one.
 */
#include "shell/LevelClock.h"

#include <utility>

namespace tarrow {

void LevelClock::start(Action tick) {
  pause();
  tick_ = std::move(tick);
  resume();
}

void LevelClock::pause() { owner_.cancel(std::exchange(tId, TimerId::None)); }

void LevelClock::resume() {
  if (tick_ && tId == TimerId::None) tId = owner_.every(1s, tick_);
}

void LevelClock::stop() {
  pause();
  tick_ = nullptr;
}

}  // namespace tarrow
