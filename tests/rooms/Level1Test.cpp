/*
 * Plays the first room's script up to a named step, strays from it there with commands of its own,
 * and checks that the room keeps its rules.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Level1 = GameTest;

TEST_F(Level1, TheCupboardStaysShutUntilTheNotepadHasShownItsSigns) {
  playUntil(1, "rub the notepad with the pencil");
  play(R"(touch hit6 hits2
          dial cub_mc.s 4 4
          settle
          expect scene s3
          expect bar 1 4)");
  // Going on with the script from that step shows that the early try at the dials has spoilt
  // nothing.
  playFrom(1, "rub the notepad with the pencil");
}

TEST_F(Level1, TheBackButtonPutsTheSelectedItemDown) {
  playUntil(1, "stand the stool under the spider");
  // After the back button a touch on the hitch leaves item 10 in the bar; naming the item with
  // `use` spends it.
  play(R"(touch hit7 back_btn
          select 10
          touch back_btn hitch
          expect holds 10
          use 10 hitch
          expect not holds 10)");
}

TEST_F(Level1, TheSpidersCornerIsOutOfReachUntilSeenFromTheStool) {
  playUntil(1, "drive the spider off the key");
  play(R"(expect not reachable hit1
          touch chairzoom hitspi
          home
          touch hit1
          expect scene s7)");
}

TEST_F(Level1, AChainThatThePlayerWalksAwayFromStillMendsTheStool) {
  playUntil(1, "nail the stool together");
  // Going home 700 ms after the last tap must not cut short what it began.
  play(R"(select 7
          tap ham
          tap hit7
          wait 700
          home
          expect frame level1.object10 5
          expect hidden hit8
          expect hidden cup_bg.object9)");
}

TEST_F(Level1, TheGlowLeavesWithASpentItem) {
  playUntil(1, "nail the stool together");
  // Item 2 moves up into the first place, where the glow of item 7 must not stay behind.
  play(R"(expect bar 7 2 9
          use 7 ham
          expect bar 2 9
          expect not glow pos1)");
}

}  // namespace
}  // namespace tarrow
