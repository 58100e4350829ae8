/*
 * Plays the game through the text commands of the headless player and checks its answers, refusals
 * and traces. ask() runs one line as live input and turns a failure into a JSON answer, whereas
 * play() lets the failure out as an exception.
 */
#include <gmock/gmock.h>

#include "tests/support/GameTest.h"
#include "tools/play/Answers.h"
#include "tools/play/Failure.h"
#include "tools/play/Interpreter.h"
#include "tools/play/Trace.h"

namespace tarrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class HeadlessPlayer : public GameTest {
 protected:
  // The answer to a command that comes from standard input.
  std::string ask(const std::string& line) {
    // Made anew for each line, so what carries over from one command to the next is the state of
    // the player.
    play::Interpreter interpreter(player(), testPack(), play::Interpreter::Mode::Live);
    try {
      return interpreter.run(play::Command::parse(line));
    } catch (const play::Failure& failure) {
      return play::errorAnswer(failure.what());
    }
  }
};

TEST_F(HeadlessPlayer, RefusesMalformedCommandsWithoutActing) {
  for (const char* line : {"jump", "wait", "wait -1", "wait nan", "wait 1e99", "wait 5 6", "tap 1",
                           "press 1 2 3", "tilt left", "focus", "find", "state now", "back twice",
                           "expect luck", "sort s shake", "shot /no/such/folder/x.png", "\xff"}) {
    EXPECT_THAT(ask(line), HasSubstr(R"("ok":false)")) << line;
  }
  // A refused `wait` or `press` must leave the clock and the finger as they were.
  EXPECT_EQ(player().stage().now(), 0s);
  EXPECT_FALSE(player().stage().pointer().isDown());
  EXPECT_THAT(ask("state"), HasSubstr(R"("page":null,"scene":null)"));
}

TEST_F(HeadlessPlayer, FindsInstancesThroughTheirAncestorsAndSaysWhatIsInTheWay) {
  play("start 1");
  EXPECT_THAT(ask("find cont_mc.close1"), HasSubstr("level1.panel1_mc.close1"));
  // A path may skip the clips in between, here level1 and panel1_mc, but has to name the ancestor
  // first.
  EXPECT_THAT(ask("find close1.cont_mc"), HasSubstr(R"("found":[])"));
  EXPECT_THAT(ask("targets"), HasSubstr("hit5"));

  play("touch hit5 object3\n home\n select 3");
  EXPECT_THAT(ask("targets"), Not(HasSubstr("hit5")));
  EXPECT_THAT([&] { play("\n tap hit5"); },
              ThrowsMessage<play::Failure>(AllOf(HasSubstr(":2: tap hit5"), HasSubstr("covered"))));
}

TEST_F(HeadlessPlayer, OnlyAScriptClosesAnAdByItself) {
  play("start 1");  // leaving again, through the options panel, loads an ad
  playUntil(1, "open the cupboard");
  play("touch hit6 hits2\n dial cub_mc.s 4 4\n expect ad");
  // From live input the ad stays and blocks the tap; from a script the tap gets through.
  EXPECT_THAT(ask("tap object6"), HasSubstr(R"("ok":false)"));
  play("tap door1.object6\n expect holds 6");
}

TEST_F(HeadlessPlayer, AFaultFailsEvenACommandThatMayFail) {
  player().stage().screen().child("nothing");
  // The missing child above was reported as a fault, which `try` does not forgive.
  EXPECT_THROW(play("try wait 1"), play::Fault);
}

TEST_F(HeadlessPlayer, StartsALevelAnewFromUnderAnythingAndTracesTheWay) {
  play::Trace trace;
  player().watch(trace);
  play(R"(start 1
          touch hit5 object3 options
          back
          start 1
          expect bar
          touch hit7 object1)");
  const DrawList screen = player().stage().draw();

  // A new game plays the trace back. Equal draw lists show that it recorded enough, the second
  // start included, to arrive at the same picture.
  restart({});
  play(trace.script({}));
  play("expect bar 1");
  EXPECT_EQ(player().stage().draw(), screen);
}

}  // namespace
}  // namespace tarrow
