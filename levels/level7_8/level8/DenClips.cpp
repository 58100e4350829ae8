#include "levels/level7_8/level8/DenClips.h"

#include "levels/level7_8/Prop.h"

namespace tarrow::den {
namespace {

// The upturned cup hides the screwdriver.
struct Cup : Prop<level8> {
  explicit Cup(level8& den) : Prop(den) {
    touchLeadsOn(1, "cup", progress().ph1);
    onFrame(2, [this] { offer({Screwdriver}); });
  }
};

// Four screws come out of the vent's cover, which a touch then lets down.
struct Vent : Prop<level8> {
  explicit Vent(level8& den) : Prop(den) {
    stepThrough(2, 26, kStep);
    onFrame(26, [this] { unblockInput(); });
    touchLeadsOn(26, "nnm", progress().ph2);
    onFrame(27, [this] { offer({Aerial}); });
  }
};

// The scissors cut the bag's stitches.
struct StitchedBag : Prop<level8> {
  explicit StitchedBag(level8& den) : Prop(den) {
    stepThrough(2, 14, kStep);
    onFrame(14, [this] {
      offer({ButtonCard, Knob});
      unblockInput();
    });
  }
};

// The bag's icon shows what is left in it. Frame 15 makes it look again.
struct BagIcon : Prop<level8> {
  explicit BagIcon(level8& den) : Prop(den) {
    onFrame(14, [this] { hideTaken({ButtonCard, Knob}); });
    onFrame(15, [this] { show(14); });
  }
};

// With the aerial on its top, the view draws back to the whole television.
struct TelevisionTop : Prop<level8> {
  explicit TelevisionTop(level8& den) : Prop(den) { stepToScene(2, 2, "s8"); }
};

// With its knob on, the television can be switched on.
struct TelevisionControls : Prop<level8> {
  explicit TelevisionControls(level8& den) : Prop(den) {
    onFrame(3, [this] { onPress("tvon", [this] { switchOn(); }); });
  }

  void switchOn() {
    progress().ph4 = true;
    goTo("s8");
  }
};

// In each of its states the television leads to what matters next; at last it takes the hammer.
struct Television : Prop<level8> {
  explicit Television(level8& den) : Prop(den) {
    onFrame(2, [this] {
      unblockInput();
      room().leadTo(child("zoombutt"), "s7");
    });
    onFrame(3, [this] { room().leadTo(child("zoombutt1"), "s7"); });
    onFrame(4, [this] { room().leadTo(child("zoomcl1"), "s22"); });
    onFrame(5, [this] { acceptItemsOn("hitobj7"); });
    stepThrough(6, 9, kStep);
    onFrame(9, [this] {
      unblockInput();
      room().leadTo(child("zoomnumss"), "s19");
    });
  }
};

// The ball rolls to a gate, which the buttons lift, and on to the catch of the star chart's hatch.
struct BallRun : Prop<level8> {
  explicit BallRun(level8& den) : Prop(den) {
    stepThrough(2, 6, kStep);
    onFrame(6, [this] {
      unblockInput();
      room().leadTo(child("hitn"), "s14");
    });
    onFrame(7, [this] { blockInput(); });
    stepThrough(7, 19, kStep);
    onFrame(19, [this] {
      progress().ph6 = true;
      offer({StarChart});
      unblockInput();
    });
  }
};

struct Door : Prop<level8> {
  explicit Door(level8& den) : Prop(den) {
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
  room.defineClass<BagIcon>("BagIcon", room);
  room.defineClass<TelevisionTop>("TelevisionTop", room);
  room.defineClass<TelevisionControls>("TelevisionControls", room);
  room.defineClass<Television>("Television", room);
  room.defineClass<BallRun>("BallRun", room);
  room.defineClass<Door>("Door", room);
}

}  // namespace tarrow::den
