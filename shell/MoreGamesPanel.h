#pragma once

#include "shell/WebPages.h"
#include "stage/Clip.h"

namespace tarrow {

// A scrolling list of the maker's other games. The arrows are named for the way the list moves.
class MoreGamesPanel : public Clip {
 public:
  explicit MoreGamesPanel(WebPages& web);

 private:
  void setUp();
  void upFun();
  void downFun();
  void scrollTo(float y);

  WebPages& web_;
  bool movePanVar = false;  // a scroll is running
};

}  // namespace tarrow
