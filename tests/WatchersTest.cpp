// The checks that watch the rooms must notice what they are there for.

#include <gmock/gmock.h>

#include "levels/common/Room.h"
#include "tests/support/Fairness.h"
#include "tests/support/GameTest.h"
#include "tools/play/Failure.h"
#include "tools/soak/Burst.h"

namespace tarrow {
namespace {

using testing::HasSubstr;
using Watchers = GameTest;

TEST_F(Watchers, FairnessBlamesSmallAndBuriedTargetsUnlessExcused) {
  play("start 1");
  clip("hit4").setScale(0.2F);
  clip("hit5").setTouchable(false);
  clip("hit6").setTouchable(false);
  // Neither hit5 nor hit6 can be touched any more, but the script excuses hit6, which leaves hit4
  // and hit5 to blame.
  Fairness fairness(player(), play::Script::parse("", "excuse hit6"));
  play("touch hit7");
  EXPECT_THAT(fairness.complaints(), testing::ElementsAre(HasSubstr("hit4 answers over only"),
                                                          HasSubstr("hit5 is wired")));
}

TEST_F(Watchers, TheSoakNoticesBrokenInvariants) {
  // Each breakage is paired with words from the complaint it must cause. The actions look their
  // clips up only when called, because restart() comes before each one.
  const std::vector<std::pair<const char*, Action>> breakages{
      {"invisible", [&] { clip("obj1").hide(); }},
      {"clock", [&] { player().stage().screen().every(1s, [] {}); }},
      {"no child", [&] { clip("obj1").child("nothing"); }},
      {"after leaving", [&] {
         player().game().room()->bar().remove(1);
         clip("obj1").moveTo({});
         clip("obj1").reveal();
       }}};
  for (const auto& [complaint, breakIt] : breakages) {
    restart({});
    soak::Invariants invariants(player());
    play("start 1\n touch hit7 object1");
    breakIt();
    // The breakage itself throws nothing; the fault comes out once time passes.
    EXPECT_THAT([&] { player().wait(1s); },
                testing::ThrowsMessage<play::Fault>(HasSubstr(complaint)));
  }
}

TEST_F(Watchers, TheSoakReportsADeadEndWithAReplay) {
  // Cut off before the cupboard is opened, the script cannot lead out of the room, so the burst
  // must end in a report.
  const play::Script halfWay = roomScript(1).before("open the cupboard");
  soak::Burst burst(testPack(), 1, halfWay, 1);
  EXPECT_THAT(burst.run(), testing::Optional(HasSubstr("no way out")));
  // Playing the replay has to bring back the state of the dead end, which the frame of obj4 shows.
  play(burst.replay());
  play("expect frame obj4 4");  // the rubbed notepad
}

}  // namespace
}  // namespace tarrow
