// Part of every room's test program; the build sets TARROW_LEVEL.

#include "tests/support/Fairness.h"
#include "tests/support/GameTest.h"
#include "tools/play/Navigation.h"

namespace tarrow {
namespace {

using RoomScript = GameTest;

TEST_F(RoomScript, LeadsOutPastFairTargets) {
  const play::Script script = roomScript(TARROW_LEVEL);
  Fairness fairness(player(), script);
  play(script);
  EXPECT_TRUE(play::hasEscaped(player()));
  for (const std::string& complaint : fairness.complaints()) ADD_FAILURE() << complaint;

  restart({.seed = 2, .ads = false});
  play(script);
  EXPECT_TRUE(play::hasEscaped(player()));
}

}  // namespace
}  // namespace tarrow
