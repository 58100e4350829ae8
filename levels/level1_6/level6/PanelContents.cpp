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
    touchLeadsOn(1, "hit1");
    stepThrough(2, 3, 200ms);
    records(3, progress().ph19);
    onFrame(3, [this] { after(200ms, [this] { awaitTilt(); }); });
    stepThrough(4, 7, 300ms);
    yields(7, progress().ph22, {Label});
  }
};

// One touch unfolds the jeans, another unbuttons their pocket, and a tilt spills the door's key.
struct FoldedJeans : Tippable {
  explicit FoldedJeans(level6& bedroom) : Tippable(bedroom) {
    touchLeadsOn(1, "hit1");
    records(2, progress().ph27);
    touchLeadsOn(2, "pan_mc");
    records(3, progress().ph28);
    onFrame(3, [this] { awaitTilt(); });
    stepThrough(4, 7, 200ms);
    offers(7, {DoorKey});
  }
};

// The blade is laid by its handle, the break is glued, and a touch presses the two together.
struct BrokenKnife : RoomClip<level6> {
  explicit BrokenKnife(level6& bedroom) : RoomClip(bedroom) {
    itemLeadsOn(1, "hit_pc", Blade);
    records(2, progress().ph23);
    itemLeadsOn(2, "gum_mc", Glue);
    stepThrough(3, 6, 300ms);
    records(6, progress().ph24);
    touchLeadsOn(6, "join_mc");
    yields(7, progress().ph25, {Knife});
  }
};

}  // namespace

void definePanelContents(level6& room) {
  room.defineClass<CarpetBag>("Bag", room);
  room.defineClass<FoldedJeans>("Jeans", room);
  room.defineClass<BrokenKnife>("BrokenKnife", room);
}

}  // namespace tarrow::bedroom
