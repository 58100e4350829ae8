#include "levels/level3_5/level3/level3.h"

#include "levels/common/DialLock.h"
#include "levels/level3_5/ItemDrag.h"
#include "levels/level3_5/level3/BrickBoard.h"
#include "levels/level3_5/level3/GamesRoomClips.h"
#include "levels/level3_5/level3/GamesRoomPanels.h"
#include "levels/level3_5/level3/Maze.h"
#include "levels/level3_5/level3/puzzle5.h"

namespace tarrow::gamesroom {
namespace {

RoomPlan gamesRoomPlan() {
  return {.level = 3,
          .items = 20,
          .pickUpPrefix = "stobj",
          .backButton = "backbtn",
          .bar = {.clip = "inventorybox1", .nextBlocker = "nexthit", .prevBlocker = "prevhit"},
          .panels = {.backdrop = "stop_panel",
                     .slide = 500ms,
                     .openingDeselects = true,
                     .closingDeselects = true}};
}

}  // namespace

level3::level3(LevelHost& host) : Room(host, gamesRoomPlan()) {
  defineGamesRoomClips(*this);
  defineClass<Maze>("Maze", *this);
  defineClass<BrickBoard>("BrickBoard", *this);
  defineClass<puzzle5>("puzzle5", *this);
  defineHolder("BrickHatch", 2, {FanKnob});
  defineHolder("SignDrawer", 2, {PaintBox});
  defineHolder("DigitDrawer", 2, {ChessBox});
  addGamesRoomPanels(*this);
  addDrawerLocks();
  addScenes();
}

void level3::addScenes() {
  mainView("bg1", [this] {
    hotSpots("hit", {"z1", "z2", "z3", "z4", "z5", "z6", "z8", "z10", "z11", "z12", "z13", "z14",
                     "z15", "z17", "z18", "z20"});
  });
  closeUp("z1", "bg1");  // the maze
  closeUp("z2", "bg1", [this] { worksInView("class_hit", GlassCutter, "key_board"); });
  closeUp("z3", "bg1", [this] { worksInView("drawkey_hit", DrawerKey, "key_dtraw.drawkey"); });
  closeUp("z4", "bg1", offering({BrokenPump}));
  closeUp("z5", "bg1", offering({FlatBall}));
  closeUp("z6", "bg1");  // the hoop
  closeUp("z8", "bg1", [this] { leadToLock("pzhit1", "z9", progress.a6); });
  closeUp("z9", "z8");
  closeUp("z10", "bg1", offering({Scissors}));
  closeUp("z11", "bg1", [this] {
    worksInView("sofa_hit", Scissors, "sofa");
    offerIn(*this, {Knife});
  });
  closeUp("z12", "bg1", [this] { works("clr_hit1", BrickBag, "color"); });
  closeUp("z13", "bg1", [this] { worksInView("fan_hit", FanKnob, "fan_mc"); });
  closeUp("z14", "bg1", offering({Parcel}));
  closeUp("z15", "bg1", [this] { works("shrt1_hit", CreasedShirt, "table_mc"); });
  closeUp("z17", "bg1", offering({CreasedShirt}));
  closeUp("z18", "bg1", [this] { leadToLock("pzhit2", "z19", progress.a7); });
  closeUp("z19", "z18");
  closeUp("z20", "bg1", [this] { enterDoor(); });
  closeUp("z21", "z20", [this] {
    backButton().hide();
    endLevel();
  });
  closeUp("z23", "bg1");  // the ironing
}

void level3::addDrawerLocks() {
  DialLock::define(*this, "puzzle1",
                   {.dialPrefix = "nm",
                    .combination = {2, 1, 3, 4},
                    .gate = [this] { return progress.a5; },
                    .gateTested = DialLock::Gate::AtReward,
                    .freezesWhenSolved = false,
                    .reward =
                        [this] {
                          progress.a6 = true;
                          goTo("z8");
                        }});
  DialLock::define(*this, "puzzle2",
                   {.dialPrefix = "n",
                    .combination = {6, 4, 5},
                    .gate = [this] { return progress.a31; },
                    .gateTested = DialLock::Gate::AtReward,
                    .freezesWhenSolved = false,
                    .reward =
                        [this] {
                          progress.a7 = true;
                          bar().remove(IronedShirt);
                          goTo("z18");
                        }});
}

void level3::restoreScenery() {
  for (const Item item : {BrokenPump, FlatBall, Scissors, Parcel, CreasedShirt}) {
    hideOnce("stobj" + std::to_string(item), taken(item));
  }
  hideOnce("maze.stobj13", taken(GlassCutter));
  hideOnce("maze.class_hit1", taken(GlassCutter));
  restore("key_board", progress.a1, 5);
  hideOnce("key_board.stobj3", taken(DrawerKey));
  restoreDrawers();
  restore("ballnet", progress.a5, 6);

  restore("sofa", progress.a4, 5);
  hideOnce("sofa.stobj15", taken(BrickBag));
  if (Clip* board = find("color")) restoreBrickBoard(*board, progress);
  hideOnce("color.board_mc.stobj1", taken(FanKnob));
  restore("fan_mc", progress.a17, 9);
  hideOnce("fan_mc.trail", taken(Knife));
  showOnce("s_mc", progress.a17);
  showOnce("stobj12", progress.a17 && !taken(Knife));

  restore("table_mc", progress.a20, 3);
  restore("table_mc", progress.a19, 4);
  restore("table_mc", progress.a21, 5);
  restore("table_mc", progress.a27, 11);
  hideOnce("table_mc.stobj20", taken(IronedShirt));
  restore("table1", progress.a27, 2);

  // Whoever turned back while the door swung open finds it open, and may still leave.
  restore("final_door", progress.a28, 3);
  restore("finaldoor", progress.a28, 3);
}

// Each drawer is worked in a scene of its own, and pictured as part of `draw_mc` in the others.
void level3::restoreDrawers() {
  restore("clrdraw1.clr1", progress.a6, 2);
  restore("draw_mc.draw1", progress.a6, 2);
  hideOnce("draw_mc.draw1.stobj6", taken(PaintBox));
  restore("key_dtraw.drawkey", progress.a2, 3);
  restore("draw_mc.draw2", progress.a2, 3);
  hideOnce("draw_mc.draw2.stobj7", taken(CrossCase));
  restore("numdraw1.ndraw", progress.a7, 2);
  restore("draw_mc.draw3", progress.a7, 2);
  hideOnce("draw_mc.draw3.stobj5", taken(ChessBox));
}

void level3::works(std::string_view spot, Item item, std::string prop) {
  Clip& place = child(spot);
  place.setVisible(child(prop).frame() == 1);
  acceptItem(place, item, [this, &place, prop = std::move(prop)] {
    place.hide();
    child(prop).show(2);
  });
}

void level3::worksInView(std::string_view spot, Item item, std::string prop) {
  child(prop).onFrame(2, [this] { backButton().hide(); });
  works(spot, item, std::move(prop));
}

void level3::leadToLock(std::string_view spot, std::string lockScene, bool solved) {
  leadTo(child(spot), std::move(lockScene));
  child(spot).setVisible(!solved);
}

void level3::enterDoor() {
  acceptItem(child("finalkey_hit"), DoorKey, [this] {
    backButton().hide();
    child("final_door").show(2);
    host().interAdFun();
  });
}

// The ball is never selected: it is dragged out of the bar, and only at the hoop.
void level3::iconTouched(int item) {
  if (item != Ball) return Room::iconTouched(item);
  if (scene() == "z6") throwBall();
}

void level3::throwBall() {
  dragItem(*this, Ball, child("drag2"), nullptr, [this] {
    if (!child("ball_hit").overlaps(child("drag2"))) return;
    child("ballnet").show(4);
    bar().remove(Ball);
  });
}

}  // namespace tarrow::gamesroom
