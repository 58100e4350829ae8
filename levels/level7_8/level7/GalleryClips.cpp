#include "levels/level7_8/level7/GalleryClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::gallery {
namespace {

// Roll the rug back, lever the hatch open, take what lies beneath.
struct Hatch : RoomClip<level7> {
  explicit Hatch(level7& gallery) : RoomClip(gallery) {
    touchLeadsOn(1, "floor", progress().ph1);
    onFrame(2, [this] { acceptItemsOn("hitobj1"); });
    stepThrough(3, 9, 300ms);
    onFrame(9, [this] {
      offer({Screwdriver, Miniature});
      unblockInput();
    });
  }
};

// Tip the portrait, let it down on its chains, and unscrew the plate that hides the clock's time.
struct Portrait : RoomClip<level7> {
  explicit Portrait(level7& gallery) : RoomClip(gallery) {
    touchLeadsOn(1, "pframe", progress().ph3);
    touchLeadsOn(2, "pframe1", progress().ph4);
    onFrame(3, [this] { acceptItemsOn("hitobj2"); });
    stepThrough(4, 6, 300ms);
    onFrame(6, [this] {
      unblockInput();
      onPress("zzoom", [this] { show(7); });
    });
  }
};

// The hammer breaks the frosted glass over the picture of the cabinet's six tiles.
struct Glass : RoomClip<level7> {
  explicit Glass(level7& gallery) : RoomClip(gallery) {
    stepThrough(2, 8, 300ms);
    onFrame(8, [this] {
      unblockInput();
      onPress("zoomg", [this] { goTo("s7"); });
    });
  }
};

// The button goes into its socket, and the player steps back to the compasses.
struct ButtonSocket : RoomClip<level7> {
  explicit ButtonSocket(level7& gallery) : RoomClip(gallery) {
    stepThrough(2, 3, 300ms);
    stepToScene(3, 300ms, "s12");
  }
};

// Frame 3 holds the compasses' puzzle, and frame 4 its prize.
struct CompassCase : RoomClip<level7> {
  explicit CompassCase(level7& gallery) : RoomClip(gallery) {
    onFrame(3, [this] { unblockInput(); });
    offers(4, {Shell});
  }
};

// The shell uncovers the keyhole, and the key opens the doors.
struct DoorLock : RoomClip<level7> {
  explicit DoorLock(level7& gallery) : RoomClip(gallery) {
    onFrame(2, [this] { acceptItemsOn("hitobj6"); });
    stepThrough(3, 6, 300ms);
    stepToScene(6, 300ms, "s15");
  }
};

// A touch lifts the flap over the dials, which open the box on the hammer.
struct DialBox : RoomClip<level7> {
  explicit DialBox(level7& gallery) : RoomClip(gallery) {
    touchLeadsOn(1, "nubox", progress().ph5);
    offers(3, {Hammer});
  }
};

// With its ribbon cut, the egg opens at a touch.
struct JewelledEgg : RoomClip<level7> {
  explicit JewelledEgg(level7& gallery) : RoomClip(gallery) {
    touchLeadsOn(2, "click1", progress().ph6);
    offers(3, {Button});
  }
};

struct WayOut : RoomClip<level7> {
  explicit WayOut(level7& gallery) : RoomClip(gallery) {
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
