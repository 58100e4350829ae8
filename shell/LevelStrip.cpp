#include "shell/LevelStrip.h"

#include "shell/LevelTable.h"

namespace tarrow {
namespace {

constexpr int kLastPage = 5;
constexpr float kFirstPageX = 51;
constexpr float kPageWidth = 810;
constexpr int kOpenLook = 2;

// The arrows are named for the way the strip moves, not for the page they lead to.
constexpr std::string_view kTowardFirstPage = "nextlevel";
constexpr std::string_view kTowardLastPage = "prevlevel";

}  // namespace

void LevelStrip::enter() {
  strip().moveTo({aa(), strip().position().y});
  showArrows();
  bigf();
  for (int level = 1; level <= kLevelCount; ++level) {
    Clip& button = strip().child("levl", level);
    button.show(kOpenLook);
    button.onPress([this, level] { levelSelected_(level); });
  }
}

float LevelStrip::aa() const { return kFirstPageX - kPageWidth * static_cast<float>(cc); }

void LevelStrip::bigf() {
  root_.onPress(kTowardFirstPage, [this] { slideBy(-1); });
  root_.onPress(kTowardLastPage, [this] { slideBy(+1); });
}

void LevelStrip::slideBy(int pages) {
  root_.child(kTowardFirstPage).unwire();
  root_.child(kTowardLastPage).unwire();
  cc += pages;
  showArrows();
  Clip& sliding = strip();
  sliding.tween({.x = aa()}, 1s, [this, &sliding] {
    if (sliding.onStage()) bigf();  // a level may have been chosen meanwhile
  });
}

void LevelStrip::showArrows() {
  root_.child(kTowardFirstPage).setVisible(cc > 0);
  root_.child(kTowardLastPage).setVisible(cc < kLastPage);
}

}  // namespace tarrow
