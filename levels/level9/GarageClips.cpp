#include "levels/level9/GarageClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::garage {
namespace {

// A clip that keeps the back button away from its frame 2 until it comes to rest.
struct GuardClip : RoomClip<level9> {
  GuardClip(level9& garage, int restFrame) : RoomClip(garage) {
    onFrame(2, [this] {
      if (onStage()) room().backButton().hide();
    });
    onFrame(restFrame, [this] {
      stop();
      room().releaseBackButton();
    });
  }
};

// The tyre topples, away from the magnet behind it.
struct Tyre : GuardClip {
  explicit Tyre(level9& garage) : GuardClip(garage, 5) { records(5, progress().tyreVar1); }
};

// The magnet sinks onto the axe head.
struct FishingLine : GuardClip {
  explicit FishingLine(level9& garage) : GuardClip(garage, 9) {}
};

// The axe splits the crate, which can then be looked into.
struct Crate : GuardClip {
  explicit Crate(level9& garage) : GuardClip(garage, 11) {
    onFrame(1, [this] { acceptItemsOn("hitobj6"); });
    onFrame(11, [this] {
      progress().boxVar1 = true;
      room().leadTo(*this, "Page11");
    });
  }
};

// The petrol is poured over the key box, which then waits for a match.
struct Pouring : GuardClip {
  explicit Pouring(level9& garage) : GuardClip(garage, 17) {
    onFrame(17, [this] { acceptItemsOn("hitobj8"); });
  }
};

// Once alight, the key box burns until it gets the water.
struct KeyBox : RoomClip<level9> {
  explicit KeyBox(level9& garage) : RoomClip(garage) {
    onFrame(3, [this] {
      stop();
      acceptItemsOn("hitobj9");
    });
  }
};

// A small motion that greets the player on entering a scene.
template <int kRestFrame>
struct Ambience : GuardClip {
  explicit Ambience(level9& garage) : GuardClip(garage, kRestFrame) {
    onFrame(1, [this] { playFrom(1); });
  }
};

// Goes round its frames for as long as it shows: flames, wings.
struct Flicker : Clip {
  Flicker() {
    onFrame(1, [this] {
      if (turning == TimerId::None) turning = every(120ms, [this] { turn(); });
    });
  }

  void turn() { show(frame() % frameCount() + 1); }

  TimerId turning = TimerId::None;
};

}  // namespace

void defineGarageClips(level9& room) {
  room.defineClass<Tyre>("Tyre", room);
  room.defineClass<FishingLine>("FishingLine", room);
  room.defineClass<Crate>("Crate", room);
  room.defineClass<Pouring>("Pouring", room);
  room.defineClass<KeyBox>("KeyBox", room);
  room.defineClass<Ambience<8>>("Mouse", room);
  room.defineClass<Ambience<37>>("Smoke", room);
  room.defineClass<Flicker>("Flicker");

  room.defineScript("PlaysOnce", 1, [](Clip& clip) { clip.playFrom(1); });
  room.defineScript("Generator", 5, [&room](Clip&) { room.progress.genVar1 = true; });
  room.defineScript("Walkthrough", 1, [&room](Clip& button) {
    button.onClick("walk_btn", [&room] { room.host().openWalkthrough(room.plan().level); });
  });

  room.defineSpotHolder("RodPanel", 1, "hitobj1");
  room.defineSpotHolder("RodWork", 2, "hitobj2");
  room.defineSpotHolder("BroomPanel", 1, "hitobj4");
  room.defineSpotHolder("BroomWork", 2, "hitobj5");
}

}  // namespace tarrow::garage
