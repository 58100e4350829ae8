#include "levels/level3_5/level3/GamesRoomClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::gamesroom {
namespace {

// A prop that runs through a few frames once an item has been used on it.
struct Chain {
  int first = 2;
  int last;
  Time step = 100ms;
  bool Progress::*done;
  std::vector<int> offers;
};

struct ChainedProp : RoomClip<level3> {
  ChainedProp(level3& games, const Chain& chain) : RoomClip(games) {
    stepThrough(chain.first, chain.last, chain.step);
    onFrame(chain.last, [this, chain] {
      progress().*chain.done = true;
      if (onStage()) room().backButton().reveal();
      offer(chain.offers);
    });
  }
};

struct ExitDoor : ChainedProp {
  explicit ExitDoor(level3& games) : ChainedProp(games, {.last = 3, .done = &Progress::a28}) {
    onFrame(3, [this] { after(100ms, [this] { goTo("z21"); }); });
  }
};

// It takes the shirt, then the iron; with the iron switched on, it leads to the ironing.
struct IroningTable : RoomClip<level3> {
  explicit IroningTable(level3& games) : RoomClip(games) {
    stepThrough(2, 3, 100ms);
    onFrame(3, [this] {
      progress().a20 = true;
      acceptItem("shirt_hit", Iron, [this] { show(4); });
    });
    onFrame(4, [this] {
      progress().a19 = true;
      onPress("on_hit", [this] { show(5); });
    });
    onFrame(5, [this] {
      progress().a21 = true;
      room().leadTo(child("shrt2_hit"), "z23");
    });
    onFrame(11, [this] { room().leadTo(child("shrt8_hit"), "z23"); });
  }
};

void defineChain(level3& room, std::string className, Chain chain) {
  room.defineClass(std::move(className), Clip::Factory([&room, chain = std::move(chain)] {
                     return std::make_unique<ChainedProp>(room, chain);
                   }));
}

}  // namespace

void defineGamesRoomClips(level3& room) {
  defineChain(room, "KeyCabinet", {.last = 5, .done = &Progress::a1, .offers = {DrawerKey}});
  defineChain(room, "KeyDrawer",
              {.last = 3, .step = 200ms, .done = &Progress::a2, .offers = {CrossCase}});
  defineChain(room, "Sofa", {.last = 5, .done = &Progress::a4, .offers = {BrickBag}});
  defineChain(room, "Hoop", {.first = 4, .last = 6, .done = &Progress::a5});
  defineChain(room, "Fan", {.last = 9, .done = &Progress::a17});
  room.defineClass<IroningTable>("IroningTable", room);
  room.defineClass<ExitDoor>("ExitDoor", room);
}

}  // namespace tarrow::gamesroom
