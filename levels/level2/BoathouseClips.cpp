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
    touchLeadsTo(1, spot, lockScene);
    offers(2, {content});
  }
};

// Gives up its item a moment after the right tool has been used on it.
struct HidingPlace : Prop {
  HidingPlace(level2& boathouse, Item content) : Prop(boathouse) {
    stepThrough(2, 3, 300ms);
    offers(3, {content});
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
    touchLeadsOn(1, "bed", progress().d19);
    touchLeadsOn(2, "greenBed", progress().d9);
    touchLeadsTo(3, "bedPuzHit", "zs15");
  }
};

// The bunk's locker.
struct Cot : Prop {
  explicit Cot(level2& boathouse) : Prop(boathouse) {
    onFrame(1, [this] { room().useSpot(child("cotDes2")); });
    offers(2, {HexagonScrew});
  }
};

// Each even frame draws a screw, and the odd one after it waits for the next.
struct Radio : Prop {
  explicit Radio(level2& boathouse) : Prop(boathouse) {
    for (const int screw : {1, 2, 3, 4}) stepThrough(2 * screw, 2 * screw + 1, 200ms);
    for (const int screw : {1, 2, 3}) {
      onFrame(2 * screw + 1, [this, screw] { room().useSpot(child("r", screw)); });
    }
    offers(9, {Magnet});
  }
};

// First the padlocked door, then the gate behind it.
struct Door : Prop {
  explicit Door(level2& boathouse) : Prop(boathouse) {
    touchLeadsTo(1, "lockHit1", "zs25");
    offers(3, {Crowbar});
    touchLeadsTo(3, "lock2", "zs27");
  }
};

// Either lock of the way out: once it is open, the player steps back to see the door.
struct Lock : Prop {
  explicit Lock(level2& boathouse) : Prop(boathouse) { stepToScene(2, 300ms, "zs24"); }
};

struct FrozenBottle : Prop {
  explicit FrozenBottle(level2& boathouse) : Prop(boathouse) { stepThrough(2, 3, 300ms); }
};

struct PatchedGuitar : Prop {
  explicit PatchedGuitar(level2& boathouse) : Prop(boathouse) {
    onFrame(2, [this] { room().useSpot(child("turnedGuitar")); });
    stepThrough(3, 6, 300ms);
    offers(6, {SquareScrew});
  }
};

struct FireBucket : Prop {
  explicit FireBucket(level2& boathouse) : Prop(boathouse) {
    onFrame(2, [this] { room().useSpot(child("pouredBuck")); });
    offers(4, {PadlockKey});
  }
};

}  // namespace

void defineBoathouseClips(level2& room) {
  using Scenes = std::vector<std::string>;
  defineClip<RoomView>(room, "BunkEnd", "bg1_hit", 7,
                       Scenes{"zs9", "zs13", "zs14", "zs18", "zs20", "zs22", "zs23"});
  defineClip<RoomView>(room, "WaterEnd", "bg2_hit", 2,
                       Scenes{"zs10", "zs12", "zs17", "zs16", "zs19", "zs24", "zs26"});
  defineClip<LockedHolder>(room, "Table", "gasolineHit", "zs6", Fuel);
  defineClip<LockedHolder>(room, "Drawer", "knifePuzHit", "zs11", Knife);
  defineClip<LockedHolder>(room, "ToolBox", "joinPuzHit", "zs21", Screwdriver);
  defineClip<HidingPlace>(room, "SpiderShoe", Shoes);
  defineClip<HidingPlace>(room, "Brick", GateKey);
  room.defineClass<Generator>("Generator", room);
  room.defineClass<SurfBoard>("SurfBoard", room);
  room.defineClass<Bed>("Bed", room);
  room.defineClass<Cot>("Cot", room);
  room.defineClass<Radio>("Radio", room);
  room.defineClass<Door>("Door", room);
  room.defineClass<Lock>("Lock", room);
  room.defineClass<FrozenBottle>("Bottle", room);
  room.defineClass<PatchedGuitar>("Guitar", room);
  room.defineClass<FireBucket>("FireBucket", room);
}

}  // namespace tarrow::boathouse
