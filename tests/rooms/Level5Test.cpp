/*
 * Plays level 5 with early combinations, tilts of the device, drags and departures at awkward
 * moments. After such a detour the tests look at three things: the frames of the clips, the
 * contents of the bar, and in some cases whether the level can still be played on from a named
 * step. The waits decide whether an event falls before or after the player leaves, so they cannot
 * be changed freely.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Level5 = GameTest;

TEST_F(Level5, NoLockOpensBeforeAllOfItsClueHasBeenSeen) {
  play(R"(start 5
          touch hit2 pzhit1
          dial nm 4 6 10 9
          settle
          expect scene z3)");
  // Items 9 and 11 are both in the bar but only 9 is opened, so half of the clue is still unread
  // and the lock must refuse.
  playUntil(5, "read the two halves of the ticket");
  play(R"(select 9
          close
          touch hit9 pzhit2
          dial n 3 7 3 2
          settle
          expect scene z12
          expect bar 9 11)");
  playUntil(5, "read the sampler");
  play(R"(touch hit10 pzhit3
          dial lock.c 1 4 3 2
          settle
          expect scene z14)");
  // Going on from here shows that the refused attempts did not leave the level stuck.
  playFrom(5, "read the sampler");
}

// A long lean to -0.9 does nothing, and neither does 0.2, which is the limit itself. At 0.21 the
// bucket tips to frame 5, and its icon keeps that frame after it has been picked up.
TEST_F(Level5, TheBucketTipsOnlyBeyondTheThresholdAndWhileTheDeviceIsStillHeldOver) {
  play(R"(start 5
          tilt -0.9
          wait 600
          tilt 0.2
          wait 600
          expect frame panel1.obj8 1
          tilt 0.21
          wait 600
          expect frame panel1.obj8 5
          touch hit6 stobj8
          select 8
          expect hidden hand2
          close
          expect frame inventorybox1.obj8 5)");
}

// The first drag cuts only the rope at mat2. The second cut is begun and the player leaves at
// once: after 200 the knife is still held in bg1, and after 900 the cut has taken effect, the
// knife is gone and mat_mc stands on 5.
TEST_F(Level5, ACutThatComesDueAfterThePlayerHasLeftStillFreesTheMat) {
  playUntil(5, "cut the mat's ropes");
  play(R"(touch obj1
          expect not selected 1
          touch hit5
          drag obj1 mat2
          settle
          expect frame roll1 1
          expect frame roll2 2
          expect reachable obj1
          press obj1
          move 400 370
          release
          tap backbtn
          wait 200
          expect scene bg1
          expect holds 1
          wait 700
          expect not holds 1
          expect frame mat_mc 5)");
  playFrom(5, "unroll the mat");
}

// The finger is never lifted between the moves, so it is reaching x 20 that ends the drag, not a
// release.
TEST_F(Level5, TheKnifeReturnsToTheBarFromTheEdgeOfTheView) {
  playUntil(5, "cut the mat's ropes");
  play(R"(touch hit5
          press obj1
          move 1000 100
          expect shown drag1
          move 20 100
          expect hidden drag1
          expect shown obj1)");
}

// The moon is turned four times and closing must bring it back to frame 1, while the icon keeps
// frame 2.
TEST_F(Level5, ClosingTheBoxTurnsItsMoonsBack) {
  playUntil(5, "let the moon wax on the box");
  play(R"(select 13
          touch box_hit1
          turn pzbox.p9 4
          close
          expect frame inventorybox1.obj13 2
          select 13
          expect frame pzbox.p9 1)");
}

// Leaves and returns after each stage, comparing wash_mc in the main view with what was done:
// frame 3, then 6, then stobj3 in sight, then stobj3 gone. While the stick is at work the back
// button is hidden.
TEST_F(Level5, TheCopperIsFoundAsItWasLeftAtEveryStage) {
  playUntil(5, "fish the key out of the copper");
  play(R"(touch hit11
          use 10 wash_hit
          home
          expect frame wash_mc 3
          touch hit11
          tap stick_hit1
          expect hidden backbtn
          home
          expect frame wash_mc 6
          touch hit11 stick_hit2
          home
          expect shown wash_mc.stobj3
          touch hit11 final_keyhit stobj3 backbtn
          expect scene bg1
          expect hidden wash_mc.stobj3)");
}

}  // namespace
}  // namespace tarrow
