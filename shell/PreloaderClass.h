#pragma once

#include "stage/Clip.h"
#include "stage/Devices.h"

namespace tarrow {

// The splash screen: waits for the game to load, then lets the root play on to the title page.
class PreloaderClass : public Clip {
 public:
  explicit PreloaderClass(const App& app);

 private:
  void loadStep();
  void loadCompleteFun();

  const App& app_;
  int loadedval = 0;  // follows the loaded percentage, by at most 1 for each displayed frame
};

}  // namespace tarrow
