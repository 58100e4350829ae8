/*
 * Plays level 2 out of its usual order and checks what stays shut, what is remembered and what
 * ends up in the bar. A test first brings the game to a named step with playUntil, then runs its
 * own script, where the expect lines are the assertions. The order of the touches is usually the
 * very thing under test, so moving a line can change what is proved. The fixture near the end
 * shares one long route that leaves the bottle and the magnet in hand together.
 */
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Level2 = GameTest;

// Shards 2, 3 and 5 go in and 4 is held back, so the turn of gasolineDesign comes too early and
// the scene has to stay zs6. Once 4 is in, the level goes on from the chart table, which shows
// that the early turn spoiled nothing.
TEST_F(Level2, TheTableStaysShutUntilTheWheelIsWhole) {
  playUntil(2, "set the shards in the wheel");
  play(R"(select 1
          use 2 panelMc1.glassDesign
          use 3 panelMc1.glassDesign
          use 5 panelMc1.glassDesign
          close
          touch bg1_hit6 gasolineHit
          turn gasolineDesign 3
          settle
          expect scene zs6
          select 1
          use 4 panelMc1.glassDesign)");
  playFrom(2, "open the chart table");
}

// The generator is tapped and bck_btn follows at once, with settle only after both, so the player
// has already left when the lamps are due. Both rooms are then checked: bg2_hit2 becomes reachable
// in one and darkZs2 is hidden in the other.
TEST_F(Level2, TheLampsComeOnForAPlayerWhoHasSteppedBackFromTheGenerator) {
  playUntil(2, "fuel the generator");
  play(R"(touch nextBg
          expect not reachable bg2_hit2
          select 6
          touch bg2_hit1
          tap generator
          tap bck_btn
          settle
          expect reachable bg2_hit2
          touch prevBg
          expect not reachable bg1_hit6
          touch bg1_hit2
          expect hidden darkZs2)");
}

// Tries three places too early in one run: the knife puzzle stays at zs11, cotDes1 stays on frame
// 1 after two touches on its neighbour, and num1 cannot be touched at all.
TEST_F(Level2, NoLockOpensBeforeItsClueHasBeenSeen) {
  playUntil(2, "take the curtain");
  play(R"(touch bg2_hit3 knifePuzHit knife knife
          settle
          expect scene zs11
          home
          touch prevBg bg1_hit9 bed.bed greenBed bedPuzHit cotDes2 cotDes2
          expect frame cotDes1 1
          home
          touch bg1_hit10
          expect not reachable num1)");
}

// The third touch leaves num1 waiting for a partner, and the wait outlasts leaving the view. The
// touch on num4 then trades faces 4 and 1, and the trade of num2 with num3 completes 4 3 2 1, the
// order that reachTheMagnet sorts to.
TEST_F(Level2, ADigitLeftWaitingNeverPutsAFaceOnTheClockTwice) {
  playUntil(2, "set the clock");
  play(R"(touch prevBg bg1_hit10 num1 num2 num1
          home
          touch bg1_hit10
          expect glow num1
          touch num4
          expect frame num1 4
          expect frame num4 1
          touch num2 num3 thing16)");
}

// The radio takes four uses of 17, here two before leaving and two after. The bare touch on radio
// between them must not count as a step, and 17 is gone from the bar once thing18 is taken.
TEST_F(Level2, TheRadioKeepsItsStepAndWantsTheScrewdriverAnewForEach) {
  playUntil(2, "open the radio");
  play(R"(touch bg1_hit12
          use 17 radio
          use 17 r1
          touch radio
          home
          expect frame dark1.radio 5
          expect frame dark1.toolBox 2
          expect hidden thing17
          touch bg1_hit12
          use 17 r2
          use 17 r3
          touch thing18
          expect bar 18)");
}

// Two buckets are taken, so the tally reads 2 and the first search finds nothing. The tally drops
// to 1, the second search empties the last bucket and gives thing20. Although obj18 is hidden
// after a search, 18 is still held, as its next use shows. Taking sand2 afterwards must leave the
// bar at 20 alone.
TEST_F(Level2, TheKeyIsInTheLastBucketInHandAndALateBucketChangesNothing) {
  playUntil(2, "take a fire bucket");
  play(R"(touch bg1_hit13 sand1 sand3
          expect frame tally 2
          select 19
          expect frame fullBuckets 2
          touch fireBucket
          use 18 pouredBuck
          expect hidden thing20
          expect hidden obj18
          close
          expect frame tally 1
          select 19
          expect frame fullBuckets 1
          expect frame emptyBuckets 2
          touch fireBucket
          use 18 pouredBuck
          touch thing20
          close
          touch sand2
          expect hidden sand2
          expect bar 20)");
}

// The bottle's panel is a use spot that the magnet answers to like the sand.
class Level2WithTheBottleLeftOver : public GameTest {
 protected:
  // Goes the whole way to the magnet without using the bottle, which is picked up last as thing12.
  // It ends with prevBg, so that the tests can touch bg1_hit13 straight away.
  void reachTheMagnet() {
    playUntil(2, "take the bottle from the ice box");
    play(R"(touch nextBg bg2_hit6 thing14
            select 14
            touch panelMc14.guitar
            use 13 turnedGuitar
            use 9 turnedGuitar
            touch thing15
            home
            touch prevBg bg1_hit10
            sort clock.num tap 4 3 2 1
            touch thing16
            home
            touch bg1_hit11 joinPuzHit
            use 10 screwPuz1
            use 16 screwPuz1
            use 15 screwPuz1
            touch thing17
            home
            touch bg1_hit12
            use 17 radio
            use 17 radio
            use 17 radio
            use 17 radio
            touch thing18
            home
            touch nextBg bg2_hit4 iceBox thing12
            home
            touch prevBg)");
  }
};

// The magnet is used on the bottle before a bucket is taken, and that must not count as a search.
// The single bucket from sand1 is then the last in hand, so its search has to give the key.
TEST_F(Level2WithTheBottleLeftOver, NothingIsSearchedWithoutABucketInHand) {
  reachTheMagnet();
  play(R"(select 12
          use 18 bottle
          close
          touch bg1_hit13 sand1
          select 19
          touch fireBucket
          use 18 pouredBuck
          touch thing20
          expect bar 12 20)");
}

// With two buckets in hand, the magnet goes to the bottle instead of the sand. Whatever that
// search used up, the panel of 19 must still offer thing20.
TEST_F(Level2WithTheBottleLeftOver, TheLastSearchAlwaysLeavesTheKeyOnOffer) {
  reachTheMagnet();
  play(R"(touch bg1_hit13 sand1 sand2
          select 12
          use 18 bottle
          expect frame fireBucket 3
          touch bottle
          close
          select 19
          tap 300 400
          touch thing20
          expect bar 12 20)");
}

}  // namespace
}  // namespace tarrow
