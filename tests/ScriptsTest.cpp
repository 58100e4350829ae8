/*
 * Plays the script of each scripted level twice and expects it to lead out of the room both times:
 * first under the watch for fair targets, then in a fresh game with seed 2 and no ads.
 */
#include "tests/support/Fairness.h"
#include "tests/support/GameTest.h"
#include "tools/play/Navigation.h"

namespace tarrow {
namespace {

class RoomScript : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RoomScript, LeadsOutPastFairTargets) {
  const play::Script script = roomScript(GetParam());
  Fairness fairness(player(), script);
  play(script);
  EXPECT_TRUE(play::hasEscaped(player()));
  for (const std::string& complaint : fairness.complaints()) ADD_FAILURE() << complaint;

  restart({.seed = 2, .ads = false});
  play(script);
  EXPECT_TRUE(play::hasEscaped(player()));
}

INSTANTIATE_TEST_SUITE_P(, RoomScript, testing::ValuesIn(scriptedLevels()), levelName);

}  // namespace
}  // namespace tarrow
