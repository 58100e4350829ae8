/*
 * Steers through the pages by looking at what shows now, touching one thing and looking again.
 * Each round of startLevel() begins with goHome(), so that no overlay or close-up is in the way of
 * the next button. Both loops are bounded, so a button that leads nowhere ends in a Failure and
 * not in an endless run.
 */
#include "tools/play/Navigation.h"

#include <map>

#include "levels/common/Room.h"
#include "tools/play/Failure.h"
#include "tools/play/Inventory.h"
#include "tools/play/Search.h"
#include "tools/play/Touching.h"
#include "tools/play/Waiting.h"

namespace tarrow::play {
namespace {

// No way through the game takes this many touches.
constexpr int kLongestWay = 24;
constexpr Time kLongestSplash = 10s;

// The button that leads from each page towards the level select page.
const std::map<std::string_view, std::string_view> kWaysOn{{"playPage", "play_btn"},
                                                           {"escapepage", "nextbtnn"},
                                                           {"scorepage", "nextbtnn1"},
                                                           {"compage", "level_btn"}};

// A path that cannot be touched is no failure here: no gesture is made, and the caller can try the
// next button.
bool touchIfOffered(Player& player, std::string_view path) {
  const auto point = touchPoint(player.stage(), path, Reach::Wired);
  if (!point) return false;
  player.tap(*point);
  player.wait(kBeat);
  return true;
}

// Closes the topmost thing that lies over the scene; false if there is none.
bool closeOverlay(Player& player) {
  settle(player);
  // Closing an ad does not count as closing an overlay; the search for one simply goes on beneath
  // it.
  closeAd(player);
  if (touchIfOffered(player, "gamesClose_mc.no_btn")) return true;
  if (touchIfOffered(player, "optionsPanel.closeOp")) return true;
  if (!openPanel(player)) return false;
  closePanel(player);
  return true;
}

// Gives false outside a room, on a main view and where the back button cannot be touched.
bool stepBack(Player& player) {
  Room* room = player.game().room();
  return room && !room->onMainView() && touchIfOffered(player, room->backButton().path());
}

// Touches the level's button if the strip shows it, and otherwise slides the strip towards it.
bool chooseOnStrip(Player& player, int level) {
  // A level without a button fails at once. If the button is there but out of reach, one arrow is
  // touched, and the false sends startLevel() into another round.
  const std::string button = "comlevel.levl" + std::to_string(level);
  const Clip* clip = findBest(player.stage(), button);
  if (!clip) throw Failure("there is no level " + std::to_string(level));
  if (touchIfOffered(player, button)) return true;
  touch(player, clip->bounds().center().x < kStageArea.center().x ? "nextlevel" : "prevlevel");
  return false;
}

}  // namespace

void startLevel(Player& player, int level) {
  waitUntil(player, kLongestSplash, [&] { return !player.game().page().empty(); });
  for (int touches = 0; touches < kLongestWay; ++touches) {
    goHome(player);
    const std::string_view page = player.game().page();
    if (page == "levelpage") {
      if (chooseOnStrip(player, level)) return closeAd(player);
    } else if (const auto way = kWaysOn.find(page); way != kWaysOn.end()) {
      touch(player, way->second);
    } else {
      // Any page that is not in the table is left through the options panel, which must come to
      // rest before its button is touched.
      touch(player, "options");
      settle(player);
      touch(player, "optionsPanel.levelSelectBtn");
    }
  }
  throw Failure("found no way to the level select page");
}

void goHome(Player& player) {
  // There is only one finger, so one that is still down has to be lifted before the taps below can
  // press anew.
  if (player.stage().pointer().isDown()) player.release();
  if (player.tilted()) player.tilt(0);
  for (int touches = 0; touches < kLongestWay; ++touches) {
    // Does one thing a round, overlays first. With an item panel open in a close-up, the first
    // round closes the panel, the second goes back, and the third finds nothing left and returns.
    if (!closeOverlay(player) && !stepBack(player)) return;
  }
  throw Failure("closing and going back never lead to a main view");
}

bool hasEscaped(Player& player) {
  const std::string_view page = player.game().page();
  return page == "escapepage" || page == "scorepage";
}

}  // namespace tarrow::play
