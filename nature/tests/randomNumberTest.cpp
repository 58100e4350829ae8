/*
 * Checks that the random order is complete, and that its first number follows the uneven odds of
 * the draw.
 */
#include "nature/randomNumber.h"

#include <gmock/gmock.h>

#include <array>

namespace tarrow {
namespace {

using namespace testing;

TEST(RandomOrder, HoldsEachNumberOfTheRangeOnce) {
  Random random(1);
  EXPECT_THAT(randomNumber::generateRandom(5, 5, random), ElementsAre(5));
  EXPECT_THAT(randomNumber::generateRandom(3, 2, random), IsEmpty());
  EXPECT_THAT(randomNumber::generateRandom(1, 5, random), UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST(RandomOrder, DrawsTheEndsHalfAsOften) {
  Random random(1);
  std::array<double, 6> share{};
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    share.at(randomNumber::generateRandom(1, 6, random).front() - 1) += 1.0 / kDraws;
  }
  // The fraction is scaled by 5 and rounded, so each end covers 0.5 of 5, or 0.1, and each inner
  // number 1 of 5, or 0.2.
  EXPECT_THAT(share, Pointwise(DoubleNear(0.015), {0.1, 0.2, 0.2, 0.2, 0.2, 0.1}));
}

}  // namespace
}  // namespace tarrow
