/*
 * Turns the held keys into a goal of -30, 0 or 30 steps, which the reading approaches by one step
 * a call.
 */
#include "host/common/TiltRamp.h"

#include <algorithm>

namespace tarrow {
namespace {

constexpr double kFullTilt = 0.9;
constexpr int kStepsToFullTilt = 30;  // half a second

}  // namespace

void TiltRamp::hold(Side side, bool held) { (side == Side::Left ? left_ : right_) = held; }

double TiltRamp::nextReading() {
  // Going from full left to full right therefore takes 60 calls.
  steps_ += std::clamp(goal() - steps_, -1, 1);
  return kFullTilt * steps_ / kStepsToFullTilt;
}

int TiltRamp::goal() const {
  if (left_ == right_) return 0;
  return left_ ? -kStepsToFullTilt : kStepsToFullTilt;
}

}  // namespace tarrow
