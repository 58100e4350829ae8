#include "levels/level1_6/level6/PanelContents.h"

#include "levels/common/Gestures.h"
#include "levels/common/RoomClip.h"

namespace tarrow::bedroom {
namespace {

// Something that a tilt to the left empties, even while its panel is closed.
struct Tippable : RoomClip<level6> {
  using RoomClip::RoomClip;

  void awaitTilt() {
    onceTilted(
        *this, [](double x) { return x < -0.5 && x > -30; }, [this] { show(4); });
  }
};

// A touch opens the bag, and a tilt spills the luggage label.
struct CarpetBag : Tippable {
  explicit CarpetBag(level6& bedroom) : Tippable(bedroom) {
    onFrame(1, [this] { onPress("hit1", [this] { show(2); }); });
    stepThrough(2, 3, 200ms);
    onFrame(3, [this] {
      progress().ph19 = true;
      after(200ms, [this] { awaitTilt(); });
    });
    stepThrough(4, 7, 300ms);
    onFrame(7, [this] {
      progress().ph22 = true;
      offer({Label});
    });
  }
};

// One touch unfolds the jeans, another unbuttons their pocket, and a tilt spills the door's key.
struct FoldedJeans : Tippable {
  explicit FoldedJeans(level6& bedroom) : Tippable(bedroom) {
    onFrame(1, [this] { onPress("hit1", [this] { show(2); }); });
    onFrame(2, [this] {
      progress().ph27 = true;
      onPress("pan_mc", [this] { show(3); });
    });
    onFrame(3, [this] {
      progress().ph28 = true;
      awaitTilt();
    });
    stepThrough(4, 7, 200ms);
    onFrame(7, [this] { offer({DoorKey}); });
  }
};

// The blade is laid by its handle, the break is glued, and a touch presses the two together.
struct BrokenKnife : RoomClip<level6> {
  explicit BrokenKnife(level6& bedroom) : RoomClip(bedroom) {
    onFrame(1, [this] { acceptItem("hit_pc", Blade, [this] { show(2); }); });
    onFrame(2, [this] {
      progress().ph23 = true;
      acceptItem("gum_mc", Glue, [this] { show(3); });
    });
    stepThrough(3, 6, 300ms);
    onFrame(6, [this] {
      progress().ph24 = true;
      onPress("join_mc", [this] { show(7); });
    });
    onFrame(7, [this] {
      progress().ph25 = true;
      offer({Knife});
    });
  }
};

}  // namespace

void definePanelContents(level6& room) {
  room.defineClass<CarpetBag>("Bag", room);
  room.defineClass<FoldedJeans>("Jeans", room);
  room.defineClass<BrokenKnife>("BrokenKnife", room);
}

}  // namespace tarrow::bedroom
