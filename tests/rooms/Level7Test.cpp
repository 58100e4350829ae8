/*
 * Covers the clock, tile, compass and other locks of level 7, with the clock checked for how far a
 * needle may be off. The fixture turns an angle into a drag, and the tables of cases run the same
 * steps with different numbers. Each case restarts the game, because an opened lock or a clue once
 * seen would change the result of the next.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

class Level7 : public GameTest {
 protected:
  // Lets a needle go at so many degrees clockwise of twelve o'clock.
  void setNeedle(const std::string& needle, float degrees) {
    // Takes the clip's own origin to stage coordinates, since the drag is given in those. With y
    // growing downwards, 0 degrees gives a point 200 above the pivot, 90 one to its right and 270
    // one to its left.
    const Point pivot = clip("puzzclockpuz").toStage().apply(Point{});
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    play("drag " + needle + ' ' + std::to_string(std::lround(pivot.x + 200 * std::sin(radians))) +
         ' ' + std::to_string(std::lround(pivot.y - 200 * std::cos(radians))));
  }
};

TEST_F(Level7, ANeedleCountsNearItsMarkButNotOnTheWayToTheNext) {
  const struct {
    float big, small;
    bool opens;
  } cases[] = {{260, 160, true},  {280, 140, true},  {255, 150, false},
               {285, 150, false}, {270, 135, false}, {270, 165, false}};
  for (const auto& [big, small, opens] : cases) {
    SCOPED_TRACE(testing::Message() << big << ' ' << small);
    restart({});
    playUntil(7, "set the clock");
    play("touch hit4 hitb");
    setNeedle("smallneedle", small);
    setNeedle("bigneedle", big);
    play(opens ? "expect scene s5" : "expect scene s4");
  }
}

// The big needle rests on 270 first and then leaves it, so the two needles were each right at some
// time but never together.
TEST_F(Level7, ANeedleMovedOffItsMarkNoLongerCounts) {
  playUntil(7, "set the clock");
  play("touch hit4 hitb");
  setNeedle("bigneedle", 270);
  setNeedle("bigneedle", 0);
  setNeedle("smallneedle", 150);
  play("expect scene s4");
}

TEST_F(Level7, NoLockOpensBeforeItsClueIsFound) {
  // Here before names the step that shows the clue. The game is stopped just ahead of it, and
  // attempt then enters the solution.
  const struct {
    const char *before, *attempt;
  } cases[] = {
      {"let down the portrait and unscrew the plate",
       R"(touch hit4 hitb
          drag bigneedle hit2
          drag smallneedle puzzclockpuz.hit1
          expect scene s4)"},
      {"turn the miniature over",
       R"(select 4
          touch nubox
          dial puzzlee1.z 3 1 2 8
          settle
          expect frame numboxx 2
          close
          expect frame numboxx 1)"},
      {"break the glass",
       R"(touch hit6 hita1 s1 s2 s3 s4 s5 s6
          settle
          expect frame strightview 1)"},
      {"take the chart and unroll it",
       R"(touch hit8 hita4
          use 9 hitobj7
          turn puz.s1 5 r1
          turn puz.s2 3 r1
          turn puz.s3 1 r1
          turn puz.s4 5 r1
          turn puz.s5 7 r1
          turn puz.s6 1 r1
          wait 1000
          expect frame buttonfix 3)"},
      {"spread the fan",
       R"(touch hit9 hita5
          dial puzzlee2.z 3 4 1 2 2 1 4 3
          settle
          expect scene s18)"},
  };
  for (const auto& [before, attempt] : cases) {
    // Names the case in a failure, as all of them share one script call.
    SCOPED_TRACE(before);
    restart({});
    playUntil(7, before);
    play(attempt);
  }
}

// All six right tiles are touched, but s7 comes between s5 and s6. The panel must stay shut and s1
// must be back on frame 1, so the count has started from nothing.
TEST_F(Level7, ABadTileStartsTheCountAgain) {
  playUntil(7, "press the six tiles");
  play(R"(touch hit6 hita1 s1 s2 s3 s4 s5 s7 s6
          settle
          expect frame strightview 1
          expect frame puzzlecolor.s1 1)");
}

// At 800 after s12 appears the tap on r1 is ignored, and 300 later the same tap works. Both waits
// depend on when a compass glows.
TEST_F(Level7, TheCompassButtonIsDeafUntilACompassGlows) {
  playUntil(7, "fit the button and turn each compass while it glows");
  play(R"(touch hit8 hita4
          select 9
          tap hitobj7
          await scene s12
          wait 800
          tap puz.r1)");
  // Reads all six compasses, because the test should not depend on which one is glowing.
  const auto faces = [this] {
    std::vector<int> shown;
    for (const char* compass : {"s1", "s2", "s3", "s4", "s5", "s6"}) {
      shown.push_back(clip(std::string("puz.") + compass).frame());
    }
    return shown;
  };
  const std::vector<int> atFirst{3, 8, 7, 2, 6, 6};
  EXPECT_EQ(faces(), atFirst);
  play("wait 300\ntap puz.r1");
  // Any difference is enough here: the tap has to have turned something.
  EXPECT_NE(faces(), atFirst);
}

// Only object6 is taken at first, so the main view must hide it and go on showing object7, which
// can still be fetched later. The other view must agree about the floor and the glass.
TEST_F(Level7, EveryViewShowsWhatIsOpenAndWhatIsLeftInIt) {
  playUntil(7, "press the six tiles");
  play(R"(touch hit6 hita1 s1 s2 s3 s4 s5 s6 strightview.object6
          home
          expect hidden strightview.object6
          expect shown strightview.object7
          expect frame underfloor 9
          expect hidden underfloor.object2
          touch hit10
          expect frame phframe 6
          expect frame glassbreak 8
          home
          touch hit6 hita1 strightview.object7
          expect bar 6 7)");
}

}  // namespace
}  // namespace tarrow
