#include "levels/level7_8/level7/GalleryClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::gallery {
namespace {

constexpr Time kStep = 300ms;

class Prop : public RoomClip<level7> {
 public:
  using RoomClip::RoomClip;

 protected:
  // On `frame`, a touch on `spot` sets `done` and leads to the next frame.
  void touchLeadsOn(int frame, const char* spot, bool& done) {
    onFrame(frame, [this, frame, spot, &done] {
      onPress(spot, [this, frame, &done] {
        done = true;
        show(frame + 1);
      });
    });
  }

  // A timed chain whose last frame leads to another scene.
  void stepToScene(int first, int last, const char* scene) {
    stepThrough(first, last, kStep);
    onFrame(last, [this, scene] { after(kStep, [this, scene] { goTo(scene); }); });
  }
};

// Roll the rug back, lever the hatch open, take what lies beneath.
struct Hatch : Prop {
  explicit Hatch(level7& gallery) : Prop(gallery) {
    touchLeadsOn(1, "floor", progress().ph1);
    onFrame(2, [this] { acceptItemsOn("hitobj1"); });
    stepThrough(3, 9, kStep);
    onFrame(9, [this] {
      offer({Screwdriver, Miniature});
      unblockInput();
    });
  }
};

// Tip the portrait, let it down on its chains, and unscrew the plate that hides the clock's time.
struct Portrait : Prop {
  explicit Portrait(level7& gallery) : Prop(gallery) {
    touchLeadsOn(1, "pframe", progress().ph3);
    touchLeadsOn(2, "pframe1", progress().ph4);
    onFrame(3, [this] { acceptItemsOn("hitobj2"); });
    stepThrough(4, 6, kStep);
    onFrame(6, [this] {
      unblockInput();
      onPress("zzoom", [this] { show(7); });
    });
  }
};

// The hammer breaks the frosted glass over the picture of the cabinet's six tiles.
struct Glass : Prop {
  explicit Glass(level7& gallery) : Prop(gallery) {
    stepThrough(2, 8, kStep);
    onFrame(8, [this] {
      unblockInput();
      onPress("zoomg", [this] { goTo("s7"); });
    });
  }
};

// The button goes into its socket, and the player steps back to the compasses.
struct ButtonSocket : Prop {
  explicit ButtonSocket(level7& gallery) : Prop(gallery) { stepToScene(2, 3, "s12"); }
};

// Frame 3 holds the compasses' puzzle, and frame 4 its prize.
struct CompassCase : Prop {
  explicit CompassCase(level7& gallery) : Prop(gallery) {
    onFrame(3, [this] { unblockInput(); });
    onFrame(4, [this] { offer({Shell}); });
  }
};

// The shell uncovers the keyhole, and the key opens the doors.
struct DoorLock : Prop {
  explicit DoorLock(level7& gallery) : Prop(gallery) {
    onFrame(2, [this] { acceptItemsOn("hitobj6"); });
    stepToScene(3, 6, "s15");
  }
};

// A touch lifts the flap over the dials, which open the box on the hammer.
struct DialBox : Prop {
  explicit DialBox(level7& gallery) : Prop(gallery) {
    touchLeadsOn(1, "nubox", progress().ph5);
    onFrame(3, [this] { offer({Hammer}); });
  }
};

// With its ribbon cut, the egg opens at a touch.
struct JewelledEgg : Prop {
  explicit JewelledEgg(level7& gallery) : Prop(gallery) {
    touchLeadsOn(2, "click1", progress().ph6);
    onFrame(3, [this] { offer({Button}); });
  }
};

struct WayOut : Prop {
  explicit WayOut(level7& gallery) : Prop(gallery) {
    onFrame(7, [this] { room().escape(); });
  }
};

}  // namespace

void defineGalleryClips(level7& room) {
  room.defineClass<Hatch>("Hatch", room);
  room.defineClass<Portrait>("Portrait", room);
  room.defineClass<Glass>("Glass", room);
  room.defineClass<ButtonSocket>("ButtonSocket", room);
  room.defineClass<CompassCase>("CompassCase", room);
  room.defineClass<DoorLock>("DoorLock", room);
  room.defineClass<DialBox>("DialBox", room);
  room.defineClass<JewelledEgg>("JewelledEgg", room);
  room.defineClass<WayOut>("WayOut", room);
}

}  // namespace tarrow::gallery
