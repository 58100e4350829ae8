// Part of every room's test program; the build sets TARROW_LEVEL.

#include "tests/support/Fairness.h"
#include "tests/support/GameTest.h"
#include "tools/play/Navigation.h"
#include "tools/soak/Burst.h"

namespace tarrow {
namespace {

using RoomScript = GameTest;

TEST_F(RoomScript, LeadsOutPastFairTargets) {
  const play::Script script = roomScript(TARROW_LEVEL);
  Fairness fairness(player(), script);
  play(script);
  EXPECT_TRUE(play::hasEscaped(player()));
  for (const std::string& complaint : fairness.complaints()) ADD_FAILURE() << complaint;

  // Every second request shows an ad. Leaving the room once makes a request, so that ads now follow
  // the other locks.
  restart({.seed = 2});
  play("start " + std::to_string(TARROW_LEVEL));
  play(script);
  EXPECT_TRUE(play::hasEscaped(player()));
}

TEST_F(RoomScript, StillLeadsOutAfterRandomFingers) {
  const play::Script script = roomScript(TARROW_LEVEL);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const auto trouble = soak::Burst(testPack(), TARROW_LEVEL, script, seed).run();
    ASSERT_FALSE(trouble) << *trouble << "\nFor a replay: tarrow-soak --level " << TARROW_LEVEL
                          << " --bursts 1 --seed " << seed;
  }
}

}  // namespace
}  // namespace tarrow
