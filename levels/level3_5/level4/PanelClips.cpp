#include "levels/level3_5/level4/PanelClips.h"

#include "levels/common/RoomClip.h"
#include "levels/level3_5/ToolPanel.h"
#include "levels/level3_5/level4/TapOrder.h"

namespace tarrow::conservatory {
namespace {

// The magnifier comes to rest over the seed packet's small print.
struct Magnifying : RoomClip<level4> {
  explicit Magnifying(level4& level) : RoomClip(level) {
    stepThrough(2, 6, 200ms);
    records(6, progress().open1);
  }
};

// The key winds the tin's lid back.
struct WindingLid : RoomClip<level4> {
  explicit WindingLid(level4& level) : RoomClip(level) {
    stepThrough(2, 8, 200ms);
    yields(8, progress().t2, {Casket});
  }
};

// A box with a cover, under that a puzzle, and under that an item.
struct PuzzleBoxPanel : RoomClip<level4> {
  static constexpr int kOpen = 3;

  PuzzleBoxPanel(level4& level, const char* cover, bool& open, Item content) : RoomClip(level) {
    touchLeadsOn(1, cover);
    yields(kOpen, open, {content});
  }
};

struct CaddyPanel : PuzzleBoxPanel {
  explicit CaddyPanel(level4& level)
      : PuzzleBoxPanel(level, "hitg1", level.progress.open15, TinKey) {}
};

// The caddy's four keys, in the order of the fanlight's panes.
struct puz6 : TapOrder {
  explicit puz6(level4& level)
      : TapOrder(level, {.prefix = "t", .tiles = 4, .order = {2, 1, 4, 3}, .glow = 0xFF3333}) {}

  bool mayBegin() override { return progress().t5; }
  void solved() override {
    room().host().interAdFun();
    parent()->show(PuzzleBoxPanel::kOpen);
    room().host().interAdFun();
  }
};

struct CasketPanel : PuzzleBoxPanel {
  explicit CasketPanel(level4& level)
      : PuzzleBoxPanel(level, "numhit", level.progress.open16, DoorKey) {}
};

// The casket's ten studs, eight of them in the order of its rim.
struct puz7 : TapOrder {
  explicit puz7(level4& level)
      : TapOrder(
            level,
            {.prefix = "r", .tiles = 10, .order = {3, 1, 2, 4, 6, 5, 10, 7}, .glow = 0xFFFFFF}) {}

  void solved() override {
    parent()->show(PuzzleBoxPanel::kOpen);
    room().host().interAdFun();
  }
};

}  // namespace

void definePanelClips(level4& room) {
  defineClip<ToolPanel>(room, "PacketPanel", Magnifier, "hits1", "glass");
  room.defineClass<Magnifying>("Magnifying", room);
  defineClip<ToolPanel>(room, "TinPanel", TinKey, "hits15", "tin");
  room.defineClass<WindingLid>("WindingLid", room);
  room.defineClass<CaddyPanel>("CaddyPanel", room);
  room.defineClass<puz6>("puz6", room);
  room.defineClass<CasketPanel>("CasketPanel", room);
  room.defineClass<puz7>("puz7", room);
}

}  // namespace tarrow::conservatory
