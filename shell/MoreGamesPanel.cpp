/*
 * Scrolls a list of links by one row for each arrow press and opens the page of the game that is
 * pressed. `movePanVar` is raised when a slide begins and lowered when it ends, so arrow presses
 * in between are ignored. Each arrow brings the other back, and hides itself near its end of the
 * list.
 */
#include "shell/MoreGamesPanel.h"

#include "shell/Settings.h"

namespace tarrow {
namespace {

constexpr float kRowHeight = 162;
constexpr float kBelowScreen = 1500;

// The list scrolls on while its y lies short of a limit. From beyond a mark, the step is the last.
constexpr float kUpLimit = -1000;
constexpr float kLastUpMark = -900;
constexpr float kDownLimit = 1030;
constexpr float kLastDownMark = 1000;

}  // namespace

MoreGamesPanel::MoreGamesPanel(WebPages& web) : web_(web) {
  onFrame(1, [this] { setUp(); });
}

void MoreGamesPanel::setUp() {
  onPress("up_mc", [this] { upFun(); });
  onPress("down_mc", [this] { downFun(); });
  for (const char* arrow : {"up_mc", "down_mc"}) child(arrow).pulse({.scale = 1.2F}, 500ms, 200ms);
  child("down_mc").hide();

  for (int number = 1; number <= std::ssize(settings::kOtherGameIds); ++number) {
    child("clip_mc").child("link", number).onPress([this, number] { web_.openOtherGame(number); });
  }
  onPress("close_mc", [this] { tween({.y = kBelowScreen}, 700ms); });
}

void MoreGamesPanel::upFun() {
  if (movePanVar) return;
  const float y = child("clip_mc").position().y;
  if (y > kUpLimit) scrollTo(y - kRowHeight);
  child("down_mc").reveal();
  // `y` is still the position before the scroll: from -950 the list goes to -1112, and the arrow
  // hides with that same press.
  if (y < kLastUpMark) child("up_mc").hide();
}

void MoreGamesPanel::downFun() {
  if (movePanVar) return;
  const float y = child("clip_mc").position().y;
  if (y < kDownLimit) scrollTo(y + kRowHeight);
  child("up_mc").reveal();
  if (y > kLastDownMark) child("down_mc").hide();
}

void MoreGamesPanel::scrollTo(float y) {
  movePanVar = true;
  child("clip_mc").tween({.y = y}, 500ms, [this] { movePanVar = false; });
}

}  // namespace tarrow
