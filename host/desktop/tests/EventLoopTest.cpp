/*
 * Drives a whole desktop with events pushed into SDL's own queue, one turn of the loop for each,
 * and reads the results from the stage.
 */
#include <gtest/gtest.h>

#include "host/desktop/Desktop.h"
#include "host/native/tests/ScratchFolder.h"

namespace tarrow {
namespace {

class EventLoopTest : public testing::Test {
 protected:
  static Desktop unseenDesktop(const ScratchFolder& store) {
    // The override priority keeps these drivers in place when the Sdl constructor sets its own
    // hint, so the test needs neither display nor sound device.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // A Desktop cannot be copied or moved, as its Sdl member forbids it. The returned object is
    // built directly in the fixture's member.
    return Desktop({.packFolder = TARROW_PACK_DIR, .storeFolder = store.path(), .windowed = true});
  }

  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    desktop.loop().turn();
  }
  void finger(Uint32 type, SDL_FingerID id, float x) {
    send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}});
  }
  void loseFocus() {
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  }
  bool tiltReaches(double x) {
    // Full tilt takes 30 frames, so 5 seconds is ample; the deadline ends the wait if the value
    // never comes.
    const Time deadline = stage.now() + 5s;
    while (stage.accelerationX() != x && stage.now() < deadline) desktop.loop().turn(1s);
    return stage.accelerationX() == x;
  }

  ScratchFolder store;
  Desktop desktop = unseenDesktop(store);
  Stage& stage = desktop.game().stage();
};

TEST_F(EventLoopTest, OnlyTheFirstFingerCounts) {
  finger(SDL_FINGERDOWN, 1, 0.25F);
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) finger(type, 2, 0.75F);
  EXPECT_TRUE(stage.pointer().isDown());
  // A quarter of the stage's width is 320. Had the second finger counted, x would be 960.
  EXPECT_EQ(stage.pointer().position(), (Point{320, 360}));

  finger(SDL_FINGERUP, 1, 0.5F);
  EXPECT_FALSE(stage.pointer().isDown());
  // The lifting finger's own position counts, though no motion event led there.
  EXPECT_EQ(stage.pointer().position(), (Point{640, 360}));
}

TEST_F(EventLoopTest, LosingTheFocusLetsGoOfFingerAndKeys) {
  finger(SDL_FINGERDOWN, 1, 0.25F);
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}});
  ASSERT_TRUE(tiltReaches(-0.9));

  loseFocus();
  EXPECT_FALSE(stage.pointer().isDown());
  // No key release was sent, so only the loss of focus can bring the tilt back to level.
  EXPECT_TRUE(tiltReaches(0));
  // Finger 1 was never lifted, so a different finger can press only if the holder was cleared.
  finger(SDL_FINGERDOWN, 2, 0.75F);
  EXPECT_TRUE(stage.pointer().isDown());
}

}  // namespace
}  // namespace tarrow
