/*
 * Checks the puzzles of level 3 against early solutions, wrong moves and players who leave
 * halfway. Scripts drive the game, and where a script cannot say enough, the test reads a clip's
 * position or alpha directly. Several tests go back into a view after leaving it, because what is
 * kept and what is reset differs from puzzle to puzzle.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Level3 = GameTest;

// A refused combination proves something only while it is the right one. If the level's numbers
// change, they have to change here as well, or the test passes because the dials are simply wrong.
TEST_F(Level3, TheDrawersStayShutUntilTheirCluesHaveShown) {
  playUntil(3, "drag the ball into the hoop");
  play(R"(touch hit7 pzhit1
          dial nm 2 1 3 4
          settle
          expect scene z9)");
  playUntil(3, "look at the back of the shirt");
  play(R"(touch hit15 pzhit2
          dial n 6 4 5
          settle
          expect scene z19
          expect holds 20)");
}

// The first dial is turned to 2, so finding greenpz.g1 on frame 1 after closing shows that the
// dials went back. The bar still holding 5 and 8 shows that the box gave nothing.
TEST_F(Level3, TheChessBoxStaysShutUntilTheCardsHaveBeenSeenAndForgetsItsDials) {
  playUntil(3, "look at the cards");
  play(R"(select 5
          touch ptrc_hit ptrc_hit1
          dial greenpz.g 2 1 4 3
          settle
          expect frame panel5.obj5 3
          close
          expect frame greenpz.g1 1
          expect bar 5 8)");
}

// The first drag stays in the passage and the second runs into a bar on its way to the far end.
// The piece must then lie at its starting point and still be out of reach.
TEST_F(Level3, ABarOfTheMazeSendsTheCutterBackAndOnceTakenItStaysGone) {
  play(R"(start 3
          touch hit1
          drag class_hit 862 380 862 530
          drag class_hit 620 530 285 530 285 190
          expect not reachable stobj13)");
  // Exact comparison works here because halves have an exact float value.
  EXPECT_EQ(clip("stobj13").position(), (Point{803.5F, 344.5F}));

  playUntil(3, "cut the glass of the key cabinet");
  play(R"(expect hidden stobj13
          touch hit1
          expect hidden stobj13
          expect not reachable class_hit)");
}

// The second touch on r1 is a wrong tap: box2 falls from frame 2 to 1 and r1 goes dark, so the
// next touch on r1 counts as a first one again. The second half reopens the panel 100 after it was
// told to close, and the crosses must be gone even though it had not finished sliding.
TEST_F(Level3, AWrongTapOrClosingTheCaseUndoesTheCrosses) {
  playUntil(3, "tap out the five crosses");
  play(R"(select 7
          touch trc_hit pz1.r1 pz1.r6 pz1.r2 pz1.r5
          expect frame xbox1.box2 2
          touch pz1.r1
          expect frame xbox1.box2 1
          expect not glow pz1.r1
          touch pz1.r1
          expect glow pz1.r1
          # Opened again while it slides out
          tap close2
          wait 100
          tap inventorybox1.obj7
          settle
          expect frame panel2.obj7 2
          expect not glow pz1.r1)");
}

// Opening and closing the panel leaves the icon on frame 1. Only after the touch on trcc_hit does
// closing show frame 2.
TEST_F(Level3, ThePaintBoxIconOwesNothingToTheBall) {
  playUntil(3, "take the scissors");
  play(R"(select 6
          close
          expect frame inventorybox1.obj6 1
          select 6
          touch trcc_hit
          close
          expect frame inventorybox1.obj6 2)");
}

TEST_F(Level3, AMissedThrowReturnsTheBall) {
  playUntil(3, "drag the ball into the hoop");
  play(R"(touch hit6
          drag inventorybox1.obj11 1000 600
          settle
          expect frame ballnet 1
          expect reachable inventorybox1.obj11)");
}

// Both bricks are dropped on brd1, which is the place of br2. So br1 goes back where it came from,
// while br2 disappears and brd1 turns opaque.
TEST_F(Level3, ABrickFitsOnlyItsOwnPlaceAndStaysThere) {
  playUntil(3, "fit the bricks");
  play("touch hit10\nuse 15 clr_hit1");
  // Read before the drag, since it is the place that br1 has to return to.
  const Point home = clip("br1").position();
  play("drag br1 brd1\ndrag br2 brd1");
  EXPECT_EQ(clip("br1").position(), home);

  // Leaving and coming back shows that the fitted brick is remembered. The empty brd5 guards
  // against places being filled all at once.
  play("home\ntouch hit10\nexpect hidden br2\nexpect reachable br1");
  EXPECT_EQ(clip("brd1").alpha(), 1);
  EXPECT_EQ(clip("brd5").alpha(), 0);
}

// The trail is checked on both sides of taking stobj12: shown while it still lies there, hidden on
// the next visit after it is taken.
TEST_F(Level3, TheFanPointsToTheSofaOnlyWhileTheKnifeLiesThere) {
  playUntil(3, "start the fan");
  play("touch hit9\nexpect hidden stobj12");
  playUntil(3, "take the knife from the sofa");
  play(R"(touch hit11
          expect shown fan_mc.trail
          home
          touch hit9 stobj12
          home
          touch hit11
          expect hidden fan_mc.trail)");
}

// The five marks before rect1 count and the two after it do not. The next stroke brings 5 + 2 = 7,
// which leaves table1 on frame 1, and the last brings 9. Had the two behind the ribbon counted,
// table1 would have turned one stroke earlier.
TEST_F(Level3, ARibbonStopsTheIronButItsTripsStillCount) {
  playUntil(3, "iron the shirt");
  play(R"(touch hit13
          use 19 shrt1_hit
          use 4 shirt_hit
          touch on_hit shrt2_hit
          drag hit_mc m_hit1 m_hit2 m_hit1 m_hit2 m_hit1 rect1 m_hit2 m_hit1
          drag hit_mc m_hit2 m_hit1
          settle
          expect frame table1 1
          drag hit_mc m_hit2 m_hit1
          await frame table1 2)");
}

TEST_F(Level3, TurningBackFromTheOpeningDoorDoesNotLockThePlayerIn) {
  // Without ads nothing can come between the tap on finalkey_hit and the tap on backbtn, which has
  // to land while the door is opening.
  restart({.ads = false});
  playUntil(3, "unlock the door and leave");
  play(R"(touch hit16
          use 2 finalkey_hit
          tap backbtn
          settle
          expect scene bg1
          touch hit16
          await page escapepage)");
}

}  // namespace
}  // namespace tarrow
