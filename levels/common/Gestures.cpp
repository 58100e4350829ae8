/*
 * Builds gestures from a clip's own handlers; each stops listening before it runs the caller's
 * action.
 */
#include "levels/common/Gestures.h"

#include "stage/Stage.h"

namespace tarrow {

void onSwipe(Clip& grip, Action swiped) {
  const Action moved = [&grip, swiped = std::move(swiped)] {
    // Without this, further movement of the same finger would run `swiped` again.
    grip.stopFollowing();
    swiped();
  };
  grip.onPress([&grip, moved] { grip.followPointer(moved, nullptr); });
}

void onceTilted(Clip& clip, std::function<bool(double)> test, Action tilted) {
  clip.on(Notice::Tilt, [&clip, test = std::move(test), tilted = std::move(tilted)] {
    if (!test(clip.stage().accelerationX())) return;
    clip.on(Notice::Tilt, nullptr);
    tilted();
  });
}

}  // namespace tarrow
