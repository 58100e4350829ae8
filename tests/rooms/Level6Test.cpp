/*
 * Tests the tilting, turning and music box puzzles of level 6, chiefly where an action happens in
 * the wrong view or the player leaves before it is over. Scripts set the tilt, wait, and then look
 * at a clip's frame. Progress may have to survive a departure or be dropped by it, and the tests
 * fix which of the two holds for each puzzle.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Level6 = GameTest;

TEST_F(Level6, EachLockRefusesItsCombinationUntilItsClueHasBeenSeen) {
  playUntil(6, "read the label");
  play(R"(touch hit3 hits1
          dial lock.s 4 5 7 11
          settle
          expect scene s4
          home
          touch hit11 hits2
          dial lock.s 9 11 5
          settle
          expect scene s17)");
  // Reading the label after the refusals must still let the level go on.
  playFrom(6, "read the label");
}

// The telephone ignores -0.6 in the main view, and in its own view it ignores -0.8 and -0.5. Only
// -0.6 with the view open makes it fall, so the band has an edge on both sides.
TEST_F(Level6, TheTelephoneFallsOnlyInItsOwnViewAndWithinItsBand) {
  play(R"(start 6
          touch hit4 back_btn
          tilt -0.6
          wait 1000
          tilt -0.8
          touch hit4
          wait 1000
          tilt -0.5
          wait 1000
          expect frame phone_mc 1
          tilt -0.6
          await frame phone_mc 5)");
}

// Tilting a shut bag does nothing, even with its panel open. Once hit1 has opened the bag, the
// same tilt works with the panel closed, and object3 is waiting when the panel is opened again.
TEST_F(Level6, TheBagMustBeOpenToSpillButItsPanelNeedNotBe) {
  playUntil(6, "tip the label out of the bag");
  play(R"(select 2
          tilt -0.8
          wait 1000
          tilt 0
          expect frame bag_mc 1
          touch bag_mc.hit1
          close
          expect frame inventory.obj2 3
          tilt -0.8
          wait 1000
          select 2
          expect reachable bag_mc.object3)");
}

TEST_F(Level6, TheClockCountsElevenPressedMovesWithinOneVisit) {
  // One press, a number of single-pixel moves, and then a move after the release, which must not
  // be counted.
  const auto stroke = [this](int moves) {
    play("press 540 420");
    for (int move = 1; move <= moves; ++move) play("move " + std::to_string(540 + move) + " 420");
    play("release\nmove 530 420\nsettle");
  };
  play("start 6\ntouch hit5");
  stroke(10);
  play("home\ntouch hit5");
  // Ten moves again in a new visit. Had the first ten been kept, the total of 20 would be past
  // eleven and the clock would no longer be on frame 1.
  stroke(10);
  play("expect frame clock_mc 1");
  // The eleventh move of the same visit, made with a new press, so a release does not start the
  // count again.
  stroke(1);
  play("await frame clock_mc 30");
}

// A plain touch on fn1 turns nothing. After the drag the player leaves at once, so the fan
// finishes unseen: the scene stays pg1, and the next visit goes to s20.
TEST_F(Level6, AFanLeftWhileTurningMovesNoSceneAndTheMainViewCatchesUp) {
  play(R"(start 6
          touch hit13 fn1
          settle
          expect frame fan_mc 1
          drag fn1 600 300
          tap back_btn
          settle
          expect scene pg1
          touch gnd_mc object8
          home
          expect hidden fan_mc.object8
          touch hit13
          settle
          expect scene s20)");
}

// Item 6 is refused at s1 and stays selected, so a touch on s2 places it. The last piece goes in
// just before the player leaves, and the box must still be open in the main view.
TEST_F(Level6, TheMusicBoxKeepsItsPiecesAndOpensEvenIfThePlayerLooksAway) {
  playUntil(6, "fill the music box");
  play(R"(touch hit6
          use 6 bbox_mc.s1
          expect holds 6
          touch bbox_mc.s2
          use 8 bbox_mc.s3
          home
          touch hit6)");
  // Alpha tells the empty place from the filled one after coming back.
  EXPECT_EQ(clip("bbox_mc.s1").alpha(), 0);
  EXPECT_EQ(clip("bbox_mc.s2").alpha(), 1);
  play(R"(select 7
          tap bbox_mc.s1
          tap back_btn
          settle
          expect scene pg1
          expect frame bbox_mc 2)");
}

TEST_F(Level6, TheMainViewShowsWhatWasOpenedAndEmptied) {
  playUntil(6, "complete the sea picture");
  play(R"(home
          expect frame berow_mc.drw1 3
          expect frame berow_mc.key_drw 4
          expect hidden phone_mc.object7)");
}

// The boot is tapped while its view is already closing. It still tips and leaves object1 on the
// main view, but must not bring the back button with it.
TEST_F(Level6, ABootTippedOnTheWayOutLeavesNoBackButtonOnTheMainView) {
  play(R"(start 6
          touch hit1
          tap back_btn
          tap sho_mc
          settle
          expect shown obj4.object1
          expect hidden back_btn)");
}

}  // namespace
}  // namespace tarrow
