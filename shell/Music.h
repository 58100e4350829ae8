#pragma once

#include "stage/Devices.h"

namespace tarrow {

// The background music, and the player's choice to do without it for this run.
class Music {
 public:
  explicit Music(Sound& sound) : sound_(sound) {}

  bool switchedOff() const { return pauseSoundVar; }

  // Plays from the beginning, unless switched off.
  void restart() {
    stop();
    if (!pauseSoundVar) sound_.loop("bgSound");
  }

  // Silences it without changing the player's choice.
  void stop() { sound_.stopAll(); }

  void toggle() {
    pauseSoundVar = !pauseSoundVar;
    restart();
  }

 private:
  Sound& sound_;
  bool pauseSoundVar = false;  // the player has switched the music off
};

}  // namespace tarrow
