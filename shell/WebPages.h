#pragma once

#include "stage/Devices.h"

namespace tarrow {

// The pages that the game opens in the browser.
class WebPages {
 public:
  explicit WebPages(Links& links) : links_(links) {}

  // The game's own page in the store.
  void rateFun();
  // The maker's page in the store.
  void decorefun();
  // Both count from 1, and open nothing for a number that has no page.
  void openWalkthrough(int level);
  void openOtherGame(int number);

 private:
  Links& links_;
};

}  // namespace tarrow
