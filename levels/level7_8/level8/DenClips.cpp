#include "levels/level7_8/level8/DenClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::den {
namespace {

// The upturned cup hides the screwdriver.
struct Cup : RoomClip<level8> {
  explicit Cup(level8& den) : RoomClip(den) {
    touchLeadsOn(1, "cup", progress().ph1);
    offers(2, {Screwdriver});
  }
};

// Four screws come out of the vent's cover, which a touch then lets down.
struct Vent : RoomClip<level8> {
  explicit Vent(level8& den) : RoomClip(den) {
    stepThrough(2, 26, 300ms);
    onFrame(26, [this] { unblockInput(); });
    touchLeadsOn(26, "nnm", progress().ph2);
    offers(27, {Aerial});
  }
};

// The scissors cut the bag's stitches.
struct StitchedBag : RoomClip<level8> {
  explicit StitchedBag(level8& den) : RoomClip(den) {
    stepThrough(2, 14, 300ms);
    onFrame(14, [this] {
      offer({ButtonCard, Knob});
      unblockInput();
    });
  }
};

// With the aerial on its top, the view draws back to the whole television.
struct TelevisionTop : RoomClip<level8> {
  explicit TelevisionTop(level8& den) : RoomClip(den) { stepToScene(2, 300ms, "s8"); }
};

// With its knob on, the television can be switched on.
struct TelevisionControls : RoomClip<level8> {
  explicit TelevisionControls(level8& den) : RoomClip(den) {
    onFrame(3, [this] { onPress("tvon", [this] { switchOn(); }); });
  }

  void switchOn() {
    progress().ph4 = true;
    goTo("s8");
  }
};

// In each of its states the television leads to what matters next; at last it takes the hammer.
struct Television : RoomClip<level8> {
  explicit Television(level8& den) : RoomClip(den) {
    onFrame(2, [this] {
      unblockInput();
      room().leadTo(child("zoombutt"), "s7");
    });
    touchLeadsTo(3, "zoombutt1", "s7");
    touchLeadsTo(4, "zoomcl1", "s22");
    onFrame(5, [this] { acceptItemsOn("hitobj7"); });
    stepThrough(6, 9, 300ms);
    onFrame(9, [this] {
      unblockInput();
      room().leadTo(child("zoomnumss"), "s19");
    });
  }
};

// The ball rolls to a gate, which the buttons lift, and on to the catch of the star chart's hatch.
struct BallRun : RoomClip<level8> {
  explicit BallRun(level8& den) : RoomClip(den) {
    stepThrough(2, 6, 300ms);
    onFrame(6, [this] {
      unblockInput();
      room().leadTo(child("hitn"), "s14");
    });
    onFrame(7, [this] { blockInput(); });
    stepThrough(7, 19, 300ms);
    onFrame(19, [this] {
      progress().ph6 = true;
      offer({StarChart});
      unblockInput();
    });
  }
};

struct Door : RoomClip<level8> {
  explicit Door(level8& den) : RoomClip(den) {
    onFrame(2, [this] {
      blockInput();
      room().escape();
    });
  }
};

}  // namespace

void defineDenClips(level8& room) {
  room.defineClass<Cup>("Cup", room);
  room.defineClass<Vent>("Vent", room);
  room.defineClass<StitchedBag>("StitchedBag", room);
  room.defineClass<TelevisionTop>("TelevisionTop", room);
  room.defineClass<TelevisionControls>("TelevisionControls", room);
  room.defineClass<Television>("Television", room);
  room.defineClass<BallRun>("BallRun", room);
  room.defineClass<Door>("Door", room);
}

}  // namespace tarrow::den
