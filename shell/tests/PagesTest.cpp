// The shell on its real assets, in situations that a finger alone cannot bring about at will.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "levels/common/Room.h"
#include "shell/Game.h"
#include "shell/tests/FakeDevices.h"

namespace tarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Built at the first call and shared by the tests, since it is read from a file. Being static, it
// outlives each game that refers to it.
const Library& library() {
  static const Library library = [] {
    std::ostringstream json;
    json << std::ifstream(TARROW_PACK_DIR "/library.json").rdbuf();
    return Library(json.str());
  }();
  return library;
}

class Pages : public testing::Test {
 protected:
  Clip& clip(std::string_view path) { return stage.screen().child("Main").child(path); }

  void tapAt(Point point) {
    stage.press(point);
    stage.release();
  }
  // Touches the middle of the clip's box through the stage, so a clip lying on top there gets the
  // touch instead.
  void tap(std::string_view path) { tapAt(clip(path).bounds().center()); }

  // Three seconds outlast the splash, which with everything loaded gives way to the play page. The
  // room must exist after the two taps, as it is dereferenced unchecked.
  LevelHost& startLevel() {
    stage.advance(3s);
    tap("play_btn");
    tap("coml.comlevel.levl1");
    return game.room()->host();
  }

  void openOptions() {
    tap("options");
    // Gives the panel time to arrive before a test taps its buttons.
    stage.advance(500ms);
  }

  // Read off the overall score page.
  std::string timePlayed(LevelHost& host) {
    host.leaveFor(LevelHost::Page::OverallScore);
    return clip("totaltime_mc").text();
  }

  void reachFinalPage() {
    startLevel().leaveFor(LevelHost::Page::OverallScore);
    tap("nextbtnn1");
    // Forgets what was opened on the way here, so that a test sees only its own taps.
    device.opened.clear();
  }

  // The order matters: the game is built on the device, and the stage is taken from the game.
  FakeDevices device;
  Game game{library(), device.all(), {}};
  Stage& stage = game.stage();
};

// The ten seconds at a share of 0.4 must not be credited later: once all is loaded, the rest still
// takes its full two seconds and one more step.
TEST_F(Pages, SplashWaitsForLoadingThenCountsOnAFrameAtATime) {
  device.loadedShare = 0.4;
  stage.advance(10s);
  device.loadedShare = 1;
  stage.advance(2s);  // sixty frames and the final second
  EXPECT_EQ(game.page(), "");
  stage.advance(kTimelineStep);
  EXPECT_EQ(game.page(), "playPage");
}

// 3 seconds before the panel and 4 after it make 7, and the 30 beneath it do not count. The second
// tap on the close button comes while the panel is still leaving, and must not set a second clock
// going.
TEST_F(Pages, ClockRestsUnderTheOptionsAndResumesOnlyOnce) {
  LevelHost& host = startLevel();
  stage.advance(3s);
  openOptions();
  stage.advance(30s);
  tap("optionsPanel.closeOp");
  tap("optionsPanel.closeOp");
  stage.advance(4s);
  EXPECT_EQ(timePlayed(host), "00:07");
}

// The level ends at 3 seconds with the panel open. A clock resumed by the closing would read
// 00:13.
TEST_F(Pages, ClosingTheOptionsAfterALevelsEndLeavesItsClockStopped) {
  LevelHost& host = startLevel();
  stage.advance(3s);
  openOptions();
  host.scoreFunc(1);
  tap("optionsPanel.closeOp");
  stage.advance(10s);
  EXPECT_EQ(timePlayed(host), "00:03");
}

// No time passes between the two taps, so the second reaches a panel that has only begun to close.
TEST_F(Pages, LeavingThroughTheClosingOptionsStopsTheClock) {
  LevelHost& host = startLevel();
  stage.advance(3s);
  openOptions();
  tap("optionsPanel.closeOp");
  tap("optionsPanel.levelSelectBtn");
  EXPECT_EQ(game.room(), nullptr);
  stage.advance(10s);
  EXPECT_EQ(timePlayed(host), "00:03");
}

// The dialog is called back 300 ms into its fade. The full second after that gives a leftover of
// the old fade time to hide or dim it, which must not happen.
TEST_F(Pages, BackKeyEndsTheQuitDialogsFade) {
  stage.backKey();
  tap("gamesClose_mc.no_btn");
  stage.advance(300ms);
  stage.backKey();
  stage.advance(1s);
  EXPECT_TRUE(clip("gamesClose_mc").shown());
  EXPECT_EQ(clip("gamesClose_mc").alpha(), 1);
}

// The first call shows no card. The later ones come while a finger is down, and the release must
// still reach the options button beneath the card.
TEST_F(Pages, AdCardLetsATouchUnderWayEndAndShowsOnlyOnce) {
  LevelHost& host = startLevel();
  host.interAdFun();
  EXPECT_FALSE(game.fullScreenAdShows());

  stage.press(clip("options").bounds().center());
  for (int call = 0; call < 3; ++call) host.interAdFun();
  EXPECT_TRUE(game.fullScreenAdShows());
  stage.release();
  EXPECT_TRUE(clip("stopPanel").shown());

  // Had the repeated calls stacked up cards, closing one would leave another showing.
  tapAt(stage.screen().child("AdCard.close").bounds().center());
  EXPECT_FALSE(game.fullScreenAdShows());
}

// 50 and 20 seconds make 01:10. The scores are 5,000,000 / 50 = 100,000 and 5,000,000 / 20 =
// 250,000, together 350,000.
TEST_F(Pages, OverallScorePageAddsUpOpensTheStoreAndIgnoresTheFocus) {
  LevelHost& host = startLevel();
  stage.advance(50s);
  host.scoreFunc(1);
  host.startClock(9);
  stage.advance(20s);
  host.scoreFunc(9);
  EXPECT_EQ(timePlayed(host), "01:10");
  EXPECT_EQ(clip("totalscore_mc").text(), "350000");
  EXPECT_THAT(device.opened, ElementsAre(HasSubstr("/store/apps/details?id=")));

  // The tune plays on here when the focus goes, while the same call on the play page below
  // silences it.
  stage.setActive(false);
  EXPECT_EQ(device.tunesPlaying, 1);
  tap("nextbtnn1");
  tap("Again_btn");
  EXPECT_EQ(game.page(), "playPage");
  EXPECT_EQ(device.tunesPlaying, 1);
  stage.setActive(false);
  EXPECT_EQ(device.tunesPlaying, 0);
}

TEST_F(Pages, FinalPagesButtonsEachOpenOneAddress) {
  reachFinalPage();
  for (const char* button : {"rate_btn", "more_btn", "try_btn", "try_btn2"}) tap(button);
  const auto makersPage = HasSubstr("/store/apps/developer?id=");
  EXPECT_THAT(device.opened, ElementsAre(HasSubstr("/store/apps/details?id="), makersPage,
                                         makersPage, makersPage));
  tap("level_btn");
  EXPECT_EQ(game.page(), "levelpage");
}

// Taps each of the 17 links once, scrolling one step between them from the third on. The set drops
// repeats, so a size of 17 proves that each link opened an address of its own.
TEST_F(Pages, MoreGamesListScrollsToEveryGameAndBack) {
  reachFinalPage();
  const auto scroll = [this](const std::string& arrow) {
    tap("gamesPanel_mc." + arrow);
    stage.advance(400ms);
    // The arrow is gone at the end of the list, and a tap there would land on something else.
    if (clip("gamesPanel_mc." + arrow).shown()) tap("gamesPanel_mc." + arrow);  // too soon to count
    stage.advance(100ms);
  };
  const auto tapLink = [this](int number) {
    tap("gamesPanel_mc.clip_mc.link" + std::to_string(number));
  };

  tapLink(1);
  tapLink(2);
  for (int link = 3; link < 17; ++link) {
    tapLink(link);
    // An assertion that ends the test, since without the arrow the remaining steps mean nothing.
    ASSERT_TRUE(clip("gamesPanel_mc.up_mc").shown()) << link;
    scroll("up_mc");
  }
  tapLink(17);
  EXPECT_EQ(std::set(device.opened.begin(), device.opened.end()).size(), 17U);
  EXPECT_FALSE(clip("gamesPanel_mc.up_mc").shown());

  // As many steps down as there were up, 14, which must bring the list back to its start.
  for (int link = 3; link < 17; ++link) scroll("down_mc");
  EXPECT_FALSE(clip("gamesPanel_mc.down_mc").shown());
  tapLink(1);
  EXPECT_EQ(device.opened.back(), device.opened.front());

  tap("gamesPanel_mc.close_mc");
  stage.advance(700ms);
  EXPECT_FALSE(clip("gamesPanel_mc").bounds().overlaps(kStageArea));
}

}  // namespace
}  // namespace tarrow
