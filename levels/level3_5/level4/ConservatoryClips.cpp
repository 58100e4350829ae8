#include "levels/level3_5/level4/ConservatoryClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::conservatory {
namespace {

// Each lock of these three has a scene of its own.
struct BlueBox : RoomClip<level4> {
  explicit BlueBox(level4& level) : RoomClip(level) {
    touchLeadsTo(1, "numhit", "puz2pg");
    touchLeadsTo(1, "puzhit", "puz1pg");
    yields(2, progress().open12, {Case});
  }
};

struct Drawer : RoomClip<level4> {
  explicit Drawer(level4& level) : RoomClip(level) {
    touchLeadsTo(1, "num2hit", "puz3pg");
    yields(2, progress().open2, {Tin});
  }
};

struct CabinetDoor : RoomClip<level4> {
  explicit CabinetDoor(level4& level) : RoomClip(level) {
    touchLeadsTo(1, "circlehit", "puzzle4pg");
    yields(2, progress().open13, {Caddy});
  }
};

// The peacock's tiles cannot be moved until the lost one is back among them.
struct PictureMount : RoomClip<level4> {
  explicit PictureMount(level4& level) : RoomClip(level) {
    itemLeadsOn(1, "hits14", PeacockTile);
    records(2, progress().open10);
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
