/*
 * Turns a clip after the finger, in whole degrees plus a fixed offset.
 */
#include "levels/level7_8/Needle.h"

#include <cmath>
#include <numbers>

namespace tarrow {

void makeTurnable(Clip& needle, float offset, Action released) {
  const Action pointAtFinger = [&needle, offset] {
    const Point finger = needle.parent()->pointer();
    // With the finger at (0, 10) the angle is 90, so an offset of 40 gives a rotation of 130.
    const float degrees = std::atan2(finger.y, finger.x) * 180 / std::numbers::pi_v<float>;
    needle.setRotation(std::floor(degrees + 0.5F) + offset);
  };
  needle.onPress([&needle, pointAtFinger, released = std::move(released)] {
    needle.followPointer(pointAtFinger, released);
  });
}

}  // namespace tarrow
