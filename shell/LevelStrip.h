#pragma once

#include <functional>

#include "stage/Clip.h"

namespace tarrow {

// The level select page's strip of levels, which slides by whole pages under two arrows.
class LevelStrip {
 public:
  LevelStrip(Clip& root, std::function<void(int level)> levelSelected)
      : root_(root), levelSelected_(std::move(levelSelected)) {}

  // Shows the strip where the player left it, on every entry of the page.
  void enter();

 private:
  Clip& strip() { return root_.child("coml.comlevel"); }
  float aa() const;  // the strip's x on the current page
  void bigf();       // makes the arrows answer
  void slideBy(int pages);
  void showArrows();

  Clip& root_;
  std::function<void(int)> levelSelected_;
  int cc = 0;  // the strip's page, from 0
};

}  // namespace tarrow
