#include "levels/level3_5/level5/LaundryClips.h"

#include "levels/common/ChainedProp.h"
#include "levels/common/Gestures.h"
#include "levels/level3_5/ToolPanel.h"

namespace tarrow::laundry {
namespace {

// The pole draws the soap basket down, near enough for a look at the knife in it.
struct SoapBasket : RoomClip<level5> {
  explicit SoapBasket(level5& laundry) : RoomClip(laundry) {
    playsOut(2, 8, 200ms, progress().a5);
    touchLeadsTo(8, "cut_hit", "z6");
  }
};

// The wheel lets off the copper's steam. Then a touch lifts its lid, and another levers up the
// stick, and on it an apron with the door's key in its pocket.
struct Copper : RoomClip<level5> {
  explicit Copper(level5& laundry) : RoomClip(laundry) {
    playsOut(2, 3, 200ms, progress().a19);
    onFrame(3, [this] { awaitTouch("stick_hit1"); });
    playsOut(4, 6, 200ms, progress().a20);
    onFrame(6, [this] { awaitTouch("stick_hit2"); });
    playsOut(7, 8, 200ms, progress().a21);
    touchLeadsTo(8, "final_keyhit", "z16");
  }

  void awaitTouch(std::string_view spot) {
    onPress(spot, [this] {
      room().backButton().hide();
      show(frame() + 1);
    });
  }
};

// Free of its ropes, the mat unrolls in three pulls, down to half of the ticket.
struct Mat : RoomClip<level5> {
  explicit Mat(level5& laundry) : RoomClip(laundry) {
    onFrame(5, [this] { awaitPull("mat_hit1", progress().a24); });
    onFrame(6, [this] { awaitPull("mat_hit2", progress().a25); });
    onFrame(7, [this] { awaitPull("mat_hit3", progress().a4); });
    offers(8, {LeftTicket});
  }

  void awaitPull(std::string_view grip, bool& pulled) {
    onSwipe(child(grip), [this, &pulled] {
      pulled = true;
      show(frame() + 1);
    });
  }
};

struct CellarDoor : RoomClip<level5> {
  explicit CellarDoor(level5& laundry) : RoomClip(laundry) {
    stepThrough(2, 3, 200ms);
    records(3, progress().a22);
    stepToScene(3, 100ms, "z18");
  }
};

// Tilting the device tips the brush out of the bucket, whether or not its panel is open.
struct BucketPanel : RoomClip<level5> {
  static constexpr double kTipsBeyond = 0.2;

  explicit BucketPanel(level5& laundry) : RoomClip(laundry) {
    onFrame(1, [this] { shafn(); });
  }

  Clip& bucket() { return child("obj8"); }

  // Waits for the tilt. Only the first reading counts: a tween begun anew at each would not end
  // while the device is held over.
  void shafn() {
    const auto tipsRight = [](double x) { return x > kTipsBeyond; };
    onceTilted(*this, tipsRight,
               [this] { bucket().tween({.rotation = -20}, 300ms, [this] { rotafun1(); }); });
  }

  // The bucket has tipped, and the brush lies beside it.
  void rotafun1() {
    progress().a6 = true;
    bucket().show(5);
    room().offerIn(bucket(), {Brush});
    after(200ms, [this] { child("hand2").hide(); });
  }
};

// With its stitches cut, a touch opens the bag on the other half of the ticket.
struct SewnBag : RoomClip<level5> {
  explicit SewnBag(level5& laundry) : RoomClip(laundry) {
    stepThrough(2, 3, 100ms);
    records(3, progress().a8);
    touchLeadsOn(3, "bag_hit1");
    stepThrough(4, 6, 300ms);
    yields(6, progress().a9, {RightTicket});
  }
};

// A touch lifts the box's lid off its dials.
struct BoxPanel : RoomClip<level5> {
  explicit BoxPanel(level5& laundry) : RoomClip(laundry) {
    onFrame(1, [this] { onPress("box_hit1", [this] { liftLid(); }); });
  }

  void liftLid() {
    child("box_hit1").hide();
    child("obj13").show(2);
  }
};

// The dials let out a drawer with the moon key.
struct DialBox : RoomClip<level5> {
  explicit DialBox(level5& laundry) : RoomClip(laundry) {
    records(2, progress().a13);
    yields(3, progress().a14, {MoonKey});
  }
};

}  // namespace

void defineLaundryClips(level5& room) {
  Progress& progress = room.progress;
  // The moon key opens the linen press's right door, on the sampler.
  defineClip<ChainedProp>(
      room, "KeyDoor", Chain{.last = 3, .step = 200ms, .done = progress.a16, .offers = {Sampler}});
  // The crank winds the pole out from between the rollers.
  defineClip<ChainedProp>(room, "Mangle",
                          Chain{.last = 4, .step = 200ms, .done = progress.a3, .offers = {Pole}});
  // The brush scrubs the scissors out of the soap that cakes the washboard.
  defineClip<ChainedProp>(
      room, "Washboard",
      Chain{.last = 7, .step = 200ms, .done = progress.a7, .offers = {Scissors}});
  room.defineClass<SoapBasket>("SoapBasket", room);
  room.defineClass<Copper>("Copper", room);
  room.defineClass<Mat>("Mat", room);
  room.defineClass<CellarDoor>("CellarDoor", room);
  room.defineClass<BucketPanel>("BucketPanel", room);
  defineClip<ToolPanel>(room, "BagPanel", Scissors, "bag_hit", "obj14");
  room.defineClass<SewnBag>("SewnBag", room);
  room.defineClass<BoxPanel>("BoxPanel", room);
  room.defineClass<DialBox>("DialBox", room);
}

}  // namespace tarrow::laundry
