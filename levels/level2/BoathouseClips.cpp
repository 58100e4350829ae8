#include "levels/level2/BoathouseClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::boathouse {
namespace {

using Prop = RoomClip<level2>;

// One end of the room. Once lit, its hot spots from `prefix``first` on lead to these scenes.
struct RoomView : Prop {
  RoomView(level2& boathouse, const char* prefix, int first, std::vector<std::string> scenes)
      : Prop(boathouse) {
    onFrame(2, [this, prefix, first, scenes = std::move(scenes)] {
      int number = first;
      for (const std::string& scene : scenes) room().zoomFrom(child(prefix, number++), scene);
    });
  }
};

// Shut, its spot leads to the closer view of its lock; open, it offers what it holds.
struct LockedHolder : Prop {
  LockedHolder(level2& boathouse, const char* spot, const char* lockScene, Item content)
      : Prop(boathouse) {
    onFrame(1, [this, spot, lockScene] { room().leadTo(child(spot), lockScene); });
    onFrame(2, [this, content] { offer({content}); });
  }
};

// Gives up its item a moment after the right tool has been used on it.
struct HidingPlace : Prop {
  HidingPlace(level2& boathouse, Item content) : Prop(boathouse) {
    stepThrough(2, 3, 300ms);
    onFrame(3, [this, content] { offer({content}); });
  }
};

// Filled, it starts and lights the room, wherever the player has gone by then.
struct Generator : Prop {
  explicit Generator(level2& boathouse) : Prop(boathouse) {
    stepThrough(2, 3, 300ms);
    onFrame(3, [this] { after(300ms, [this] { room().lightsOnFunc(); }); });
  }
};

struct SurfBoard : Prop {
  explicit SurfBoard(level2& boathouse) : Prop(boathouse) {
    for (const int stroke : {2, 4, 6}) stepThrough(stroke, stroke + 1, 300ms);
  }
};

// One touch folds the quilt away, and one more rolls the cover up from the locker.
struct Bed : Prop {
  explicit Bed(level2& boathouse) : Prop(boathouse) {
    onFrame(1, [this] { onClick("bed", [this] { uncover(progress().d19); }); });
    onFrame(2, [this] { onClick("greenBed", [this] { uncover(progress().d9); }); });
    onFrame(3, [this] { room().leadTo(child("bedPuzHit"), "zs15"); });
  }

  void uncover(bool& layerGone) {
    layerGone = true;
    show(frame() + 1);
  }
};

// The bunk's locker.
struct Cot : Prop {
  explicit Cot(level2& boathouse) : Prop(boathouse) {
    onFrame(1, [this] { room().useSpot(child("cotDes2")); });
    onFrame(2, [this] { offer({HexagonScrew}); });
  }
};

// Each even frame draws a screw, and the odd one after it waits for the next.
struct Radio : Prop {
  explicit Radio(level2& boathouse) : Prop(boathouse) {
    for (const int screw : {1, 2, 3, 4}) stepThrough(2 * screw, 2 * screw + 1, 200ms);
    for (const int screw : {1, 2, 3}) {
      onFrame(2 * screw + 1, [this, screw] { room().useSpot(child("r", screw)); });
    }
    onFrame(9, [this] { offer({Magnet}); });
  }
};

// First the padlocked door, then the gate behind it.
struct Door : Prop {
  explicit Door(level2& boathouse) : Prop(boathouse) {
    onFrame(1, [this] { room().leadTo(child("lockHit1"), "zs25"); });
    onFrame(3, [this] {
      offer({Crowbar});
      room().leadTo(child("lock2"), "zs27");
    });
  }
};

// Either lock of the way out: once it is open, the player steps back to see the door.
struct Lock : Prop {
  explicit Lock(level2& boathouse) : Prop(boathouse) {
    onFrame(2, [this] { after(300ms, [this] { goTo("zs24"); }); });
  }
};

struct FrozenBottle : Prop {
  explicit FrozenBottle(level2& boathouse) : Prop(boathouse) { stepThrough(2, 3, 300ms); }
};

struct PatchedGuitar : Prop {
  explicit PatchedGuitar(level2& boathouse) : Prop(boathouse) {
    onFrame(2, [this] { room().useSpot(child("turnedGuitar")); });
    stepThrough(3, 6, 300ms);
    onFrame(6, [this] { offer({SquareScrew}); });
  }
};

struct FireBucket : Prop {
  explicit FireBucket(level2& boathouse) : Prop(boathouse) {
    onFrame(2, [this] { room().useSpot(child("pouredBuck")); });
    onFrame(4, [this] { offer({PadlockKey}); });
  }
};

template <class T, class... Settings>
void define(level2& room, std::string name, Settings... settings) {
  room.defineClass(std::move(name), Clip::Factory([&room, settings...] {
                     return std::make_unique<T>(room, settings...);
                   }));
}

}  // namespace

void defineBoathouseClips(level2& room) {
  using Scenes = std::vector<std::string>;
  define<RoomView>(room, "BunkEnd", "bg1_hit", 7,
                   Scenes{"zs9", "zs13", "zs14", "zs18", "zs20", "zs22", "zs23"});
  define<RoomView>(room, "WaterEnd", "bg2_hit", 2,
                   Scenes{"zs10", "zs12", "zs17", "zs16", "zs19", "zs24", "zs26"});
  define<LockedHolder>(room, "Table", "gasolineHit", "zs6", Fuel);
  define<LockedHolder>(room, "Drawer", "knifePuzHit", "zs11", Knife);
  define<LockedHolder>(room, "ToolBox", "joinPuzHit", "zs21", Screwdriver);
  define<HidingPlace>(room, "SpiderShoe", Shoes);
  define<HidingPlace>(room, "Brick", GateKey);
  define<Generator>(room, "Generator");
  define<SurfBoard>(room, "SurfBoard");
  define<Bed>(room, "Bed");
  define<Cot>(room, "Cot");
  define<Radio>(room, "Radio");
  define<Door>(room, "Door");
  define<Lock>(room, "Lock");
  define<FrozenBottle>(room, "Bottle");
  define<PatchedGuitar>(room, "Guitar");
  define<FireBucket>(room, "FireBucket");
}

}  // namespace tarrow::boathouse
