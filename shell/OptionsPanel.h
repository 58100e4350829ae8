#pragma once

#include "shell/LevelClock.h"
#include "shell/Music.h"
#include "stage/Clip.h"

namespace tarrow {

// The level screen's `optionsPanel`. While it is open the level's clock rests, and `stopPanel`
// keeps touches from the level.
class OptionsPanel {
 public:
  OptionsPanel(Clip& root, LevelClock& clock, Music& music, Action walk_fun)
      : root_(root), clock_(clock), music_(music), openWalkthrough_(std::move(walk_fun)) {}

  void open();

 private:
  Clip& panel() { return root_.child("optionsPanel"); }
  void closeOptionsPanel();
  void leaveFor(std::string_view page);
  void muteFunc();
  void showMusicChoice();

  Clip& root_;
  LevelClock& clock_;
  Music& music_;
  Action openWalkthrough_;
};

}  // namespace tarrow
