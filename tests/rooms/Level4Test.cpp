/*
 * Checks that level 4 keeps its locks shut before their clues, remembers half-finished work and
 * shows it in the main view and on the icons. Most tests jump to a named step and then play their
 * own script, while a few begin the level afresh because they need nothing from earlier. Some
 * count on exact waits between taps, so those numbers are part of the test.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

class Level4 : public GameTest {
 protected:
  // For the tests that time their touches, which an ad would come between.
  void withoutAds() { restart({.ads = false}); }
};

// Both locks are tried in a fresh level, where no clue has been seen. The scene staying on the
// lock's own page is the sign of refusal.
TEST_F(Level4, TheDialLocksStayShutUntilTheirCluesAreFound) {
  play(R"(start 4
          touch hit3 bluebox.numhit
          dial lock.m 4 10 1 10
          settle
          expect scene puz2pg
          home
          touch hit6 num2hit
          dial lock.p 8 10 4 9
          settle
          expect scene puz3pg)");
}

// The keys want the order t2 t1 t4 t3, which is refused at first because no pane has been turned.
// After fan.n3hit the wrong t3 goes dark again, t2 and t1 follow correctly and survive closing the
// panel, and t4 and t3 then free thing4.
TEST_F(Level4, TheCaddysKeysWaitForAPaneAndForgiveWrongTouches) {
  playUntil(4, "turn the fanlight's panes");
  play(R"(select 5
          touch hitg1 keys.t2 keys.t1 keys.t4 keys.t3
          expect not glow keys.t2
          close
          touch fan.n3hit
          select 5
          touch keys.t1 keys.t2 keys.t3 keys.t2 keys.t1
          expect not glow keys.t3
          close
          select 5
          expect glow keys.t1
          touch keys.t4 keys.t3
          expect shown thing4)");
}

// Either lock may be solved first, so each half solves one alone. With only the board done its
// strap shows frame 2, the strap of the dials stays on 1 and the box remains shut.
TEST_F(Level4, TheBoxShowsEitherSolvedLockAndOpensOnlyWithBoth) {
  playUntil(4, "set the blue box's dials");
  play(R"(touch hit3 puzhit
          sort board.r tap 2 2 2 1 1 1 3 3 3
          await scene boxpg
          expect frame bluebox 1
          expect hidden puzhit
          home
          expect frame clrpuz.r1 2
          expect frame boardStrap 2
          expect frame dialStrap 1
          expect frame num.p2 1)");
  // This starts the level over: clrpuz.r1 is back on 3, where the solved board had left it on 2.
  // Now the dials are the solved half.
  playUntil(4, "match the board to the box's stripes");
  play(R"(expect frame clrpuz.r1 3
          expect frame num.p2 10
          expect frame dialStrap 2
          expect not holds 2
          touch hit3
          expect hidden bluebox.numhit)");
}

// Three taps come 60 apart, and r1 and r3 keep their 3 and 1. After a pause of 150 the tap on r1
// does trade with r5: r1 goes from 3 to 2 and its 3 moves to r5.
TEST_F(Level4, ATouchHardOnTheHeelsOfAnotherExchangesNoColours) {
  play(R"(start 4
          touch hit3 puzhit
          tap board.r1
          wait 60
          tap board.r3
          wait 60
          tap board.r5
          expect frame board.r1 3
          expect frame board.r3 1
          wait 150
          tap board.r1
          expect frame board.r1 2
          expect frame board.r5 3)");
}

// The first drag lets go away from the saucer, which leaves flowers on frame 1. The second ends on
// it, and the main view must follow with flowers1.
TEST_F(Level4, TheHydrangeaFollowsTheFingerUntilItReachesItsSaucer) {
  play(R"(start 4
          touch hit1
          drag flower.hit_mc 300 300
          expect frame flowers 1
          drag 400 200 680 400
          expect frame flowers 2
          home
          expect frame flowers1 2)");
}

// A refused specimen stays selected, so the touch on hits12 can place 21 without choosing it
// again. The neighbour r11 staying on 1 shows that the icon marks just the filled place.
TEST_F(Level4, TheCaseTakesEachSpecimenOnlyInItsPlaceAndItsIconFollows) {
  playUntil(4, "fill the case");
  play(R"(select 6
          touch hitg
          use 21 hits13
          expect selected 21
          touch hits12
          close
          expect frame obj6.r12 2
          expect frame obj6.r11 1
          select 6
          expect frame hits12 2)");
}

TEST_F(Level4, TheMainViewShowsAllThatHasBeenDone) {
  playUntil(4, "unlock the garden doors");
  // The name goes into the failure message, since one assertion serves four clips.
  for (const char* opened : {"bluebox", "draw1", "circlebox.door", "flowers1"}) {
    EXPECT_EQ(clip(opened).frame(), 2) << opened;
  }
  play("expect frame fan.n4 3");
  // Items are numbered from 1, and each of the 22 must have left the main view by now.
  for (int item = 1; item <= 22; ++item) play("expect hidden thing" + std::to_string(item));
}

// Looking at 9 does not use it up. It leaves the bar when 10 opens the doors.
TEST_F(Level4, ThePrizeCardShowsInTheBarUntilTheDoorsAreUnlocked) {
  playUntil(4, "unlock the garden doors");
  play(R"(select 9
          close
          expect reachable obj9
          touch hit16
          use 10 hits16
          expect not holds 9)");
}

// The back button is tapped while the doors open, yet the ending must still come. At 650 the
// player is in gamepg and hit16 is hidden, so the doors cannot be tried again, and by 750 the page
// has changed.
TEST_F(Level4, TheLevelEndsForAPlayerWhoGoesBackWhileTheDoorsOpen) {
  // Comes before playUntil, as a restart would throw away the place reached in the level.
  withoutAds();
  playUntil(4, "unlock the garden doors");
  play(R"(touch hit16
          select 10
          tap hits16
          tap bck_btn
          wait 650
          expect scene gamepg
          expect hidden hit16
          wait 100
          expect page escapepage)");
}

}  // namespace
}  // namespace tarrow
