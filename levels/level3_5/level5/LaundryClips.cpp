#include "levels/level3_5/level5/LaundryClips.h"

#include "levels/common/Gestures.h"
#include "levels/common/RoomClip.h"

namespace tarrow::laundry {
namespace {

// A prop that moves in steps, while the back button is away.
struct Prop : RoomClip<level5> {
  using RoomClip::RoomClip;

  // It runs from frame `first` to `last`, where it notes that it is `done` and comes to rest.
  void runs(int first, int last, bool& done, Action atRest) {
    stepThrough(first, last, 200ms);
    onFrame(last, [this, &done] {
      done = true;
      room().backButton().reveal();
    });
    onFrame(last, std::move(atRest));
  }
};

// The moon key opens the linen press's right door, on the sampler.
struct KeyDoor : Prop {
  explicit KeyDoor(level5& laundry) : Prop(laundry) {
    runs(2, 3, progress().a16, [this] { offer({Sampler}); });
  }
};

// The crank winds the pole out from between the rollers.
struct Mangle : Prop {
  explicit Mangle(level5& laundry) : Prop(laundry) {
    runs(2, 4, progress().a3, [this] { offer({Pole}); });
  }
};

// The pole draws the soap basket down, near enough for a look at the knife in it.
struct SoapBasket : Prop {
  explicit SoapBasket(level5& laundry) : Prop(laundry) {
    runs(2, 8, progress().a5, [this] { room().leadTo(child("cut_hit"), "z6"); });
  }
};

// The brush scrubs the scissors out of the soap that cakes the washboard.
struct Washboard : Prop {
  explicit Washboard(level5& laundry) : Prop(laundry) {
    runs(2, 7, progress().a7, [this] { offer({Scissors}); });
  }
};

// The wheel lets off the copper's steam. Then a touch lifts its lid, and another levers up the
// stick, and on it an apron with the door's key in its pocket.
struct Copper : Prop {
  explicit Copper(level5& laundry) : Prop(laundry) {
    runs(2, 3, progress().a19, [this] { awaitTouch("stick_hit1"); });
    runs(4, 6, progress().a20, [this] { awaitTouch("stick_hit2"); });
    runs(7, 8, progress().a21, [this] { room().leadTo(child("final_keyhit"), "z16"); });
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
    onFrame(8, [this] { offer({LeftTicket}); });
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
    onFrame(3, [this] {
      progress().a22 = true;
      after(100ms, [this] { goTo("z18"); });
    });
  }
};

// Tilting the device tips the brush out of the bucket, whether or not its panel is open.
struct BucketPanel : RoomClip<level5> {
  static constexpr double kTipsBeyond = 0.2;

  explicit BucketPanel(level5& laundry) : RoomClip(laundry) {
    onFrame(1, [this] { shafn(); });
  }

  Clip& bucket() { return child("obj8"); }

  // Only the first reading counts: a tween begun anew at each would not end while the device is
  // held over.
  void shafn() {
    const auto tipsRight = [](double x) { return x > kTipsBeyond; };
    onceTilted(*this, tipsRight,
               [this] { bucket().tween({.rotation = -20}, 300ms, [this] { rotafun1(); }); });
  }

  void rotafun1() {
    progress().a6 = true;
    bucket().show(5);
    room().offerIn(bucket(), {Brush});
    after(200ms, [this] { child("hand2").hide(); });
  }
};

// The scissors cut the bag's stitches.
struct BagPanel : RoomClip<level5> {
  explicit BagPanel(level5& laundry) : RoomClip(laundry) {
    onFrame(1, [this] { acceptItem("bag_hit", Scissors, [this] { snip(); }); });
  }

  void snip() {
    child("bag_hit").hide();
    child("obj14").show(2);
  }
};

// Then a touch opens it, on the other half of the ticket.
struct SewnBag : RoomClip<level5> {
  explicit SewnBag(level5& laundry) : RoomClip(laundry) {
    stepThrough(2, 3, 100ms);
    onFrame(3, [this] {
      progress().a8 = true;
      onPress("bag_hit1", [this] { show(4); });
    });
    stepThrough(4, 6, 300ms);
    onFrame(6, [this] {
      progress().a9 = true;
      offer({RightTicket});
    });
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
    onFrame(2, [this] { progress().a13 = true; });
    onFrame(3, [this] {
      progress().a14 = true;
      offer({MoonKey});
    });
  }
};

}  // namespace

void defineLaundryClips(level5& room) {
  room.defineClass<KeyDoor>("KeyDoor", room);
  room.defineClass<Mangle>("Mangle", room);
  room.defineClass<SoapBasket>("SoapBasket", room);
  room.defineClass<Washboard>("Washboard", room);
  room.defineClass<Copper>("Copper", room);
  room.defineClass<Mat>("Mat", room);
  room.defineClass<CellarDoor>("CellarDoor", room);
  room.defineClass<BucketPanel>("BucketPanel", room);
  room.defineClass<BagPanel>("BagPanel", room);
  room.defineClass<SewnBag>("SewnBag", room);
  room.defineClass<BoxPanel>("BoxPanel", room);
  room.defineClass<DialBox>("DialBox", room);
}

}  // namespace tarrow::laundry
