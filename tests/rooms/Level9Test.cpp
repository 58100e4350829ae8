/*
 * Follows level 9 from its panels and the fishing to the closing pages. Many tests act while a
 * panel is still sliding or a clip still moving, and compare the bar before and after settle to
 * see when items are given and taken. Others leave a puzzle halfway and check that it goes on from
 * the same place.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Level9 = GameTest;

// At 1450 the last scene is still showing, with options and the back button hidden, and 100 later
// the score page must be up. From there the buttons lead back to the title page.
TEST_F(Level9, TheMorningLeadsThroughTheLastPagesToTheTitle) {
  playUntil(9, "unlock the doors and leave");
  play(R"(touch hit9
          expect hidden keyfit
          use 13 hitobj10
          home
          expect frame firstdoor_mc 2
          touch hit9
          tap keyfit
          wait 1450
          expect scene Page15
          expect frame finaltyre_mc 5
          expect hidden options
          expect hidden back_btn
          wait 100
          expect page scorepage
          expect not text totalscore_mc 0
          touch nextbtnn1
          expect page compage
          touch Again_btn
          expect page playPage)");
}

// The close button is tapped twice, yet 12 is given once. While the panel slides out 2 is still in
// the bar, and only after settle has it gone.
TEST_F(Level9, ACompletePanelGivesItsItemOnceAndThenTakesItsSource) {
  playUntil(9, "make a fishing magnet");
  play(R"(select 2
          use 4 hitobj1
          close
          settle
          expect bar 2 10 3 7
          expect frame obj2 2
          select 2
          use 3 hitobj2
          tap irm_mc.close_btn
          tap irm_mc.close_btn
          expect bar 2 10 7 12
          settle
          expect bar 10 7 12
          expect hidden back_btn)");
}

// The tin is closed in the same moment as its last touch, so firebox reaches 3 but 9 stays and 11
// is not given yet. Opening and closing it once more makes the exchange.
TEST_F(Level9, APanelCompletedWhileItSlidesOutKeepsItsSource) {
  playUntil(9, "take the matches from the tin");
  play(R"(select 9
          settle
          tap fireHit
          tap firepan_mc.close_btn
          settle
          expect frame firebox 3
          expect bar 10 9
          select 9
          close
          settle
          expect bar 10 11)");
}

// The same point is tapped at three stages. Before and after the first item the panel stays open,
// and after the second the tap takes the finished work and closes it.
TEST_F(Level9, TouchingAPanelsWorkTakesItOnlyOnceItIsFinished) {
  playUntil(9, "make a fishing magnet");
  play(R"(select 2
          settle
          tap 560 400
          use 4 hitobj1
          tap 560 400
          settle
          expect panel 2
          use 3 hitobj2
          tap 560 400
          settle
          expect bar 10 7 12)");
}

// The player leaves the window at several stages and each return finds the next state, with
// paint_mc and firstchain showing the same progress from outside. At the end 5 is in the bar.
TEST_F(Level9, TheFishingGoesOnWhereThePlayerLeftIt) {
  playUntil(9, "fish up the axe head");
  play(R"(touch hit5 windowHit head_mc.hit back_btn
          expect frame paint_mc 3
          touch windowHit
          expect frame touch_mc 9
          touch head_mc.hit
          home
          expect frame firstchain 2
          touch hit5 windowHit
          expect frame head_mc 3
          touch head_mc.hit back_btn
          expect holds 5
          expect frame paint_mc 2)");
}

// The second tap comes 150 after the first, while the back button is still hidden. Reversing the
// line at that moment must not leave it hidden for good.
TEST_F(Level9, HaulingInWhileTheLineStillSinksBringsTheBackButtonBack) {
  playUntil(9, "fish up the axe head");
  play(R"(touch hit5 windowHit
          tap head_mc.hit
          wait 150
          expect hidden back_btn
          tap head_mc.hit
          settle
          expect frame head_mc 2
          expect shown back_btn)");
}

// Item 11 is refused before 1 has been used and loses its selection. After the burning the box is
// out of reach at 1400. The player then waits in the main view, and the box can be taken on
// return, so it cooled without being watched.
TEST_F(Level9, TheKeyBoxTakesItsItemsInOrderAndCoolsUnwatched) {
  playUntil(9, "burn the key box open");
  play(R"(touch hit8
          use 11 hitobj7
          expect not selected 11
          use 1 hitobj7
          use 10 hitobj8
          expect bar 10 11
          use 11 hitobj8
          select 10
          tap hitobj9
          wait 1400
          expect not reachable keybox_mc
          tap back_btn
          wait 200
          touch hit8 keybox_mc finalkey_mc back_btn
          expect frame keybox_mc 6
          expect not reachable keybox_mc)");
}

// The generator is tapped and left at once, and must still have reached frame 5 by the next visit,
// where it no longer answers. Neither it nor the link is needed to finish the level.
TEST_F(Level9, TheGeneratorAndTheWalkthroughButtonLieBesideTheRoad) {
  play(R"(start 9
          touch hit7
          tap gen_mc
          tap back_btn
          settle
          touch walk_btn
          expect link walkthrough/level9.html
          touch hit7
          expect frame gen_mc 5
          expect not reachable gen_mc)");
}

}  // namespace
}  // namespace tarrow
