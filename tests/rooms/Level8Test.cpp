/*
 * Tests level 8's locks, its safe, the ball run and the drawn fish, mostly by giving the right
 * moves too early, in the wrong order or with a gap. The fixture turns the safe's angles into
 * drags and counts the lamps that show progress. In the long sequences each step builds on the one
 * before, so the entries cannot be shuffled or run singly.
 */
#include <cmath>
#include <numbers>

#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

class Level8 : public GameTest {
 protected:
  // Lets the safe's needle go at this angle, clockwise of the x axis.
  void turnNeedleTo(double degrees) {
    // The angle is measured from the x axis, unlike a clock's. With y growing downwards, 180 gives
    // a point 230 to the left of the pivot, and -60 one about 115 right of it and 199 above.
    const Point pivot = clip("lockclockpuz").position();
    const double radians = degrees * std::numbers::pi / 180;
    play("drag bigneedle " + std::to_string(std::lround(pivot.x + 230 * std::cos(radians))) + " " +
         std::to_string(std::lround(pivot.y + 230 * std::sin(radians))));
  }

  int litLamps() {
    // Each glow is reduced to true or false first, so the sum is a count from 0 to 3.
    return bool(clip("g1").glow()) + bool(clip("g2").glow()) + bool(clip("g3").glow());
  }

  // The marks have to be met in this order: bell, anchor, fish.
  static constexpr double kBell = 30;
  static constexpr double kAnchor = 180;
  static constexpr double kFish = -60;
};

TEST_F(Level8, NoLockOpensBeforeItsClue) {
  playUntil(8, "unscrew the vent");
  play(R"(touch hit3 hita1
          dial puzzleg1.z 6 8 4 10
          settle
          expect scene s3
          home
          touch hit10 hita4
          dial puzzleg2.z 5 6 9 8
          settle
          expect scene s20
          home
          touch hit9
          drag s1 s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14 s15 s16 s17 s18
          settle
          expect frame hammercups 1
          expect hidden clllue
          home
          touch hit6 hita2)");
  // The marks come in the right order, so if no lamp lights, the missing clue is the reason.
  for (const double mark : {kBell, kAnchor, kFish}) turnNeedleTo(mark);
  EXPECT_EQ(litLamps(), 0);
  playFrom(8, "unscrew the vent");
}

// Opening the panel alone leaves the icon on 1, and cutting changes it to 14. The icon then
// mirrors the bag: object4 is gone and object5 still there. When both are out, 3 itself has left
// the bar.
TEST_F(Level8, TheBagsIconStaysShutUntilItIsCutAndThenShowsWhatIsLeft) {
  playUntil(8, "cut the bag open");
  play(R"(select 3
          close
          expect frame obj3 1
          select 3
          use 1 hitobj1
          touch bags.object4
          close
          expect frame obj3 14
          expect hidden obj3.object4
          expect shown obj3.object5
          select 3
          touch bags.object5
          close
          expect bar 6 4 5)");
}

TEST_F(Level8, TheNeedleCountsNearItsNextMarkAndStartsOverAnywhereElse) {
  playUntil(8, "open the safe");
  play("touch hit6 hita2");
  const struct {
    double degrees;
    int lit;
  } releases[] = {
      {kAnchor, 0},      {kBell - 16, 0}, {kBell + 16, 0},   {kBell - 10, 1},
      {kBell, 0},        {kBell + 10, 1}, {kAnchor + 16, 0}, {kBell, 1},
      {kAnchor - 10, 2}, {kFish + 16, 0}, {kBell, 1},        {kAnchor + 10, 2},
  };
  for (const auto& release : releases) {
    turnNeedleTo(release.degrees);
    // Stops at the first mismatch, because the following entries rely on the count reached here.
    ASSERT_EQ(litLamps(), release.lit) << "at " << release.degrees;
    // The needle springs back after each release, whether or not it counted.
    ASSERT_EQ(clip("bigneedle").rotation(), 0);
  }
  // The last row left two lamps lit, so the fish, again 10 degrees off, completes the lock.
  turnNeedleTo(kFish - 10);
  play("expect frame puzzlock 2");
}

// The tiles are sorted before the record has been turned, and the scene stays s11. Once 11 has
// shown its clue, a single touch on a tile already in place is enough to go on to s12.
TEST_F(Level8, TheTilesComeWithTheCoinAndTheirPictureWaitsForTheRecord) {
  playUntil(8, "turn the record over");
  play(R"(touch hit7 hita3
          expect hidden puzzlegswap
          use 7 hitobj5
          sort puzzlegswap.s tap
          settle
          expect scene s11
          select 11
          touch cluent
          close
          touch puzzlegswap.s1
          await scene s12
          expect not holds 11)");
}

// Pressing s3 twice spoils the first run, so the scene stays s14. The clean run brings the ball to
// frame 12, where stop_mc shows. Leaving and returning finds it on 19, with object9 in reach.
TEST_F(Level8, TheBallWaitsAtItsGateAndRunsOnOnlyOnce) {
  playUntil(8, "press the ball run's buttons");
  play(R"(expect frame ballrun 6
          touch hit8 hitn s1 s2 s3 s3 s4 s5 s6 s7 s8 s9
          settle
          expect scene s14
          touch s1 s2 s3 s4 s5 s6 s7 s8 s9
          await frame ballrun 12
          expect shown stop_mc
          home
          touch hit8
          expect frame ballrun 19
          expect reachable ballrun.object9)");
}

// The first stroke reaches s7. The second begins at s9, so it adds nothing, although it goes all
// the way to s18. Drawing from s8 then finishes the fish, which shows that the first seven stars
// were kept.
TEST_F(Level8, TheFishMayTakeSeveralStrokesButSkipNoStar) {
  playUntil(8, "draw the fish");
  play(R"(touch hit9
          expect shown clllue
          drag s1 s2 s3 s4 s5 s6 s7
          drag s9 s10 s11 s12 s13 s14 s15 s16 s17 s18
          settle
          expect frame hammercups 1
          drag s8 s9 s10 s11 s12 s13 s14 s15 s16 s17 s18
          expect frame puzzlegdraw 2
          await frame hammercups 2
          expect hidden clllue
          expect not holds 9)");
}

}  // namespace
}  // namespace tarrow
