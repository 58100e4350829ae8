#include "levels/level3_5/level4/ConservatoryClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::conservatory {
namespace {

// A piece of furniture whose locks each have a scene, and which opens on one item.
struct LockedContainer : RoomClip<level4> {
  struct Lock {
    const char* spot;
    const char* scene;
  };

  LockedContainer(level4& level, std::vector<Lock> locks, bool& open, Item content)
      : RoomClip(level) {
    onFrame(1, [this, locks = std::move(locks)] {
      for (const Lock& lock : locks) room().leadTo(child(lock.spot), lock.scene);
    });
    onFrame(2, [this, &open, content] {
      open = true;
      offer({content});
    });
  }
};

struct BlueBox : LockedContainer {
  explicit BlueBox(level4& level)
      : LockedContainer(level, {{"numhit", "puz2pg"}, {"puzhit", "puz1pg"}}, level.progress.open12,
                        Case) {}
};

struct Drawer : LockedContainer {
  explicit Drawer(level4& level)
      : LockedContainer(level, {{"num2hit", "puz3pg"}}, level.progress.open2, Tin) {}
};

struct CabinetDoor : LockedContainer {
  explicit CabinetDoor(level4& level)
      : LockedContainer(level, {{"circlehit", "puzzle4pg"}}, level.progress.open13, Caddy) {}
};

// The peacock's tiles cannot be moved until the lost one is back among them.
struct PictureMount : RoomClip<level4> {
  explicit PictureMount(level4& level) : RoomClip(level) {
    onFrame(1, [this] { acceptItem("hits14", PeacockTile, [this] { show(2); }); });
    onFrame(2, [this] { progress().open10 = true; });
  }
};

// One of the fanlight's green panes, which a touch turns over to show its digit.
struct Pane : RoomClip<level4> {
  explicit Pane(level4& level) : RoomClip(level) {
    onFrame(1, [this] { onPress(name() + "hit", [this] { show(2); }); });
    stepThrough(2, 3, 200ms);
    onFrame(3, [this] {
      progress().paneTurned.at(number() - 1) = true;
      progress().t5 = true;
    });
  }
};

struct GardenDoors : RoomClip<level4> {
  explicit GardenDoors(level4& level) : RoomClip(level) {
    stepThrough(2, 3, 200ms);
    onFrame(3, [this] {
      after(200ms, [this] {
        room().doorsOpened();
        goTo("gamepg");
      });
    });
  }
};

}  // namespace

void defineConservatoryClips(level4& room) {
  room.defineClass<BlueBox>("BlueBox", room);
  room.defineClass<Drawer>("Drawer", room);
  room.defineClass<CabinetDoor>("CabinetDoor", room);
  room.defineClass<PictureMount>("PictureMount", room);
  room.defineClass<Pane>("Pane", room);
  room.defineClass<GardenDoors>("GardenDoors", room);
}

}  // namespace tarrow::conservatory
