/*
 * Describes the room's moving props as chains of frames that record progress as they go, and may
 * end by offering an item or leading to another scene.
 */
#include "levels/level3_5/level3/GamesRoomClips.h"

#include "levels/common/ChainedProp.h"

namespace tarrow::gamesroom {
namespace {

struct ExitDoor : RoomClip<level3> {
  // level3 shows frame 2 to start the swing; frame 3 records the open door and leads on to z21,
  // where the level ends.
  explicit ExitDoor(level3& games) : RoomClip(games) {
    playsOut(2, 3, 100ms, progress().a28);
    stepToScene(3, 100ms, "z21");
  }
};

// It takes the shirt, then the iron; with the iron switched on, it leads to the ironing.
struct IroningTable : RoomClip<level3> {
  // The shirt brings the table to frame 3, the iron to 4 and the switch to 5, from which the
  // ironing is reached. Frame 11 is the state restoreScenery shows for a27, and it leads to the
  // same scene.
  explicit IroningTable(level3& games) : RoomClip(games) {
    stepThrough(2, 3, 100ms);
    records(3, progress().a20);
    itemLeadsOn(3, "shirt_hit", Iron);
    records(4, progress().a19);
    touchLeadsOn(4, "on_hit");
    records(5, progress().a21);
    touchLeadsTo(5, "shrt2_hit", "z23");
    touchLeadsTo(11, "shrt8_hit", "z23");
  }
};

}  // namespace

void defineGamesRoomClips(level3& room) {
  Progress& progress = room.progress;
  // The last frame and the flag must match those in restoreScenery, which shows frame 5 for a1.
  defineClip<ChainedProp>(
      room, "KeyCabinet",
      Chain{.last = 5, .step = 100ms, .done = progress.a1, .offers = {DrawerKey}});
  defineClip<ChainedProp>(
      room, "KeyDrawer",
      Chain{.last = 3, .step = 200ms, .done = progress.a2, .offers = {CrossCase}});
  defineClip<ChainedProp>(
      room, "Sofa", Chain{.last = 5, .step = 100ms, .done = progress.a4, .offers = {BrickBag}});
  // Starts at 4 because a scored throw puts the net on that frame.
  defineClip<ChainedProp>(room, "Hoop",
                          Chain{.first = 4, .last = 6, .step = 100ms, .done = progress.a5});
  defineClip<ChainedProp>(room, "Fan", Chain{.last = 9, .step = 100ms, .done = progress.a17});
  room.defineClass<IroningTable>("IroningTable", room);
  room.defineClass<ExitDoor>("ExitDoor", room);
}

}  // namespace tarrow::gamesroom
