/*
 * Plays a host that asks for readings until the ramp is at rest, and checks the angles it passes.
 */
#include "host/common/TiltRamp.h"

#include <gmock/gmock.h>

#include <vector>

namespace tarrow {
namespace {

using namespace testing;
using Side = TiltRamp::Side;

// What a host sends during the next second.
std::vector<double> readings(TiltRamp& ramp) {
  std::vector<double> sent;
  while (sent.size() < 60 && !ramp.atRest()) sent.push_back(ramp.nextReading());
  return sent;
}

TEST(TiltRamp, PassesThroughANarrowBandOnTheWayDownAndBack) {
  // One step is 0.03 g, so steps 17 to 23, from 0.51 to 0.69, fall in the band: seven readings
  // each way.
  const auto lingersInTheBand = Contains(AllOf(Gt(-0.7), Lt(-0.5))).Times(Ge(3));
  TiltRamp ramp;
  EXPECT_THAT(readings(ramp), IsEmpty());

  ramp.hold(Side::Left, true);
  const std::vector<double> down = readings(ramp);
  // A held key never lets the ramp rest, so all 60 readings come: 30 going down and 30 at full
  // tilt.
  EXPECT_THAT(down, AllOf(lingersInTheBand, SizeIs(60)));
  EXPECT_DOUBLE_EQ(down.back(), -0.9);

  ramp.hold(Side::Left, false);
  const std::vector<double> back = readings(ramp);
  ASSERT_THAT(back, lingersInTheBand);
  EXPECT_EQ(back.back(), 0);
  EXPECT_TRUE(ramp.atRest());
}

TEST(TiltRamp, BothKeysCancelUntilOneIsLifted) {
  TiltRamp ramp;
  ramp.hold(Side::Left, true);
  ramp.hold(Side::Right, true);
  EXPECT_TRUE(ramp.atRest());
  ramp.hold(Side::Left, false);
  EXPECT_THAT(readings(ramp), Contains(DoubleEq(0.9)));
}

}  // namespace
}  // namespace tarrow
