#pragma once

#include "shell/Music.h"
#include "stage/Clip.h"
#include "stage/Devices.h"

namespace tarrow {

// `gamesClose_mc`, which asks before the game ends. The page beneath it stays alive.
class QuitDialog {
 public:
  QuitDialog(Clip& root, Music& music, App& app) : root_(root), music_(music), app_(app) {}

  void open();

 private:
  Clip& dialog() { return root_.child("gamesClose_mc"); }
  void yesFunclose1();
  void noFunclose1();

  Clip& root_;
  Music& music_;
  App& app_;
};

}  // namespace tarrow
