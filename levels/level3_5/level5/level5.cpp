#include "levels/level3_5/level5/level5.h"

#include "levels/common/DialLock.h"
#include "levels/common/Tiles.h"
#include "levels/level3_5/ItemDrag.h"
#include "levels/level3_5/level5/LaundryClips.h"
#include "levels/level3_5/level5/puzzlef4.h"

namespace tarrow::laundry {
namespace {

constexpr int kMoons = 9;

RoomPlan laundryPlan() {
  return {.level = 5,
          .items = Soap,
          .pickUpPrefix = "stobj",
          .backButton = "backbtn",
          .bar = {.clip = "inventorybox1", .nextBlocker = "nexthit", .prevBlocker = "prevhit"},
          .panels = {.backdrop = "stop_panel",
                     .slide = 500ms,
                     .openingDeselects = true,
                     .closingDeselects = true}};
}

}  // namespace

level5::level5(LevelHost& host) : Room(host, laundryPlan()) {
  defineLaundryClips(*this);
  defineClass<puzzlef4>("puzzlef4", *this);
  defineHolder("DialDoor", 2, {Crank});
  defineHolder("BlueDrawer", 2, {MoonBox});
  defineHolder("RedDrawer", 2, {ValveWheel});
  addPanels();
  addLocks();

  mainView("bg1", [this] { enterMainView(); });
  closeUp("z1", "bg1");  // the tile picture
  closeUp("z2", "bg1", [this] { enterLinenPress(); });
  closeUp("z3", "z2");  // its dials
  closeUp("z4", "bg1", [this] { startsWith(Crank, "hand_hit", "handle_mc.hand1", progress.a3); });
  closeUp("z5", "bg1", [this] { startsWith(Pole, "stick_hit", "cutter_mc", progress.a5); });
  closeUp("z6", "z5", offering({Knife}));
  closeUp("z7", "bg1");  // the mat
  closeUp("z8", "bg1", offering({Bucket}));
  closeUp("z9", "bg1", [this] { startsWith(Brush, "board_hit", "board_mc", progress.a7); });
  closeUp("z10", "bg1", offering({Bag}));
  closeUp("z11", "bg1", [this] { leadToLock("pzhit2", "z12", progress.a12); });
  closeUp("z12", "z11");  // the blue drawer's dials
  closeUp("z13", "bg1", [this] { leadToLock("pzhit3", "z14", progress.a18); });
  closeUp("z14", "z13");  // the red drawer's dials
  closeUp("z15", "bg1", [this] { startsWith(ValveWheel, "wash_hit", "wash_mc", progress.a19); });
  closeUp("z16", "bg1", offering({DoorKey}));
  closeUp("z17", "bg1", [this] { enterDoor(); });
  closeUp("z18", "bg1", [this] { endLevel(); });
}

void level5::addPanels() {
  const auto add = [this](int number, Item item, Action opened, Action closed) {
    panels().add({.item = item,
                  .clip = "panel" + std::to_string(number),
                  .closeButton = "close" + std::to_string(number),
                  .open = {.x = 538.05F, .y = 325.7F},
                  .away = Pose{.x = -775.95F, .y = 350.45F},
                  .opened = std::move(opened),
                  .closed = std::move(closed)});
  };
  const auto addClue = [&add](int number, Item item, bool& seen) {
    const Action note = [&seen] { seen = true; };
    add(number, item, note, nullptr);
  };

  add(1, Bucket, nullptr, [this] {
    if (progress.a6) bar().icon(Bucket).show(5);
    if (taken(Brush)) bar().remove(Bucket);
  });
  add(2, Bag, nullptr, [this] {
    if (progress.a8) bar().icon(Bag).show(progress.a9 ? 6 : 3);
    if (taken(RightTicket)) bar().remove(Bag);
  });
  addClue(3, LeftTicket, progress.a10);
  addClue(4, RightTicket, progress.a11);
  add(5, MoonBox, nullptr, [this] {
    if (progress.a13) bar().icon(MoonBox).show(progress.a14 ? 3 : 2);
    if (Clip* dials = find("panel5.obj13.pzbox")) setFaces(*dials, "p", std::vector(kMoons, 1));
    if (taken(MoonKey)) bar().remove(MoonBox);
  });
  addClue(6, Sampler, progress.a17);
}

void level5::addLocks() {
  const auto add = [this](std::string className, DialLock::Plan plan) {
    plan.gateTested = DialLock::Gate::AtReward;
    plan.freezesWhenSolved = false;
    DialLock::define(*this, std::move(className), std::move(plan));
  };

  add("puzzlef1", {.dialPrefix = "nm",
                   .combination = {4, 6, 10, 9},
                   .gate = [this] { return progress.a1; },
                   .reward =
                       [this] {
                         progress.a2 = true;
                         goTo("z2");
                       }});
  add("puzzlef2", {.dialPrefix = "n",
                   .combination = {3, 7, 3, 2},
                   .gate = [this] { return progress.a10 && progress.a11; },
                   .reward =
                       [this] {
                         progress.a12 = true;
                         bar().remove(LeftTicket);
                         bar().remove(RightTicket);
                         goTo("z11");
                       }});
  add("puzzlef3", {.dialPrefix = "c",
                   .combination = {1, 4, 3, 2},
                   .gate = [this] { return progress.a17; },
                   .reward =
                       [this] {
                         progress.a18 = true;
                         bar().remove(Sampler);
                         goTo("z13");
                       }});
  add("puzzlef5", {.dialPrefix = "p", .combination = facesInOrder(kMoons), .reward = [this] {
                     child("panel5.obj13").show(3);
                   }});
}

void level5::restoreScenery() {
  const auto restoreHolder = [this](const std::string& path, bool open, int frame, Item item) {
    restore(path, open, frame);
    hideOnce(path + ".stobj" + std::to_string(item), taken(item));
  };

  hideOnce("stobj8", taken(Bucket));
  hideOnce("stobj14", taken(Bag));
  restorePicture();
  restoreMat();
  restoreHolder("cupboard_mc.cupboard1", progress.a2, 2, Crank);
  restoreHolder("cupboard_mc.cupboard2", progress.a16, 3, Sampler);
  restoreHolder("handle_mc.hand1", progress.a3, 4, Pole);
  restoreHolder("cutter_mc", progress.a5, 8, Knife);
  restoreHolder("board_mc", progress.a7, 7, Scissors);
  restoreHolder("bluedraw_mc.blue_mc", progress.a12, 2, MoonBox);
  restoreHolder("bluedraw_mc.puzl_draw", progress.a18, 2, ValveWheel);
  restore("repuzl_mc.puzl_draw", progress.a18, 2);
  restoreHolder("wash_mc", progress.a19, progress.a21 ? 8 : progress.a20 ? 6 : 3, DoorKey);
  restore("final_mc", progress.a22, 3);
}

// Until it is solved, the picture's tiles lie differently whenever the player steps back.
void level5::restorePicture() {
  if (onMainView()) randarr = shuffledTiles(*this);
  if (Clip* picture = find("frame_mc"); picture && !progress.a1) setFaces(*picture, "c", randarr);
  restore("frame_mc", progress.a1, 2);
  restore("fr_mc1", progress.a1, 2);
  hideOnce("drag_hint", progress.a1);
}

void level5::restoreMat() {
  restore("mat_mc.roll1", progress.vi1, 2);
  restore("mat_mc.roll2", progress.vi2, 2);
  restore("mat_mc", progress.a23, progress.a4 ? 8 : progress.a25 ? 7 : progress.a24 ? 6 : 5);
  hideOnce("mat_mc.stobj9", taken(LeftTicket));
  for (const char* name : {"mat1", "mat2", "knife_hint"}) hideOnce(name, progress.a23);
}

void level5::enterMainView() {
  hotSpots("hit", {"z1", "z2", "z4", "z5", "z7", "z8", "z9", "z10", "z11", "z13", "z15", "z17"});
}

void level5::enterLinenPress() {
  leadToLock("pzhit1", "z3", progress.a2);
  startsWith(MoonKey, "key_hit1", "cupboard_mc.cupboard2", progress.a16);
}

void level5::enterDoor() {
  acceptItem(child("door_hit"), DoorKey, [this] {
    backButton().hide();
    child("door_hit").hide();
    child("door_mc").show(2);
    host().interAdFun();
  });
}

void level5::leadToLock(std::string_view spot, std::string scene, bool solved) {
  leadTo(child(spot), std::move(scene));
  hideOnce(spot, solved);
}

// The item, used on the spot, sets the prop going; there is no way back until that comes to rest.
void level5::startsWith(Item item, std::string_view spot, std::string_view prop, bool done) {
  acceptItem(child(spot), item, [this, &spot = child(spot), &prop = child(prop)] {
    spot.hide();
    backButton().hide();
    prop.show(2);
  });
  hideOnce(spot, done);
}

// The knife is never selected: before the mat it is dragged, and elsewhere it stays where it is.
void level5::iconTouched(int item) {
  if (item != Knife) return Room::iconTouched(item);
  if (scene() != "z7") return;
  const Action moved = [this] { moveKnife(); };
  dragItem(*this, Knife, child("drag1"), moved, nullptr);
}

void level5::moveKnife() {
  const auto reaches = [this](std::string_view target) {
    return child("drag1.net_hit").overlaps(child(target));
  };
  if (reaches("mat1")) {
    cutRope(progress.vi1, 300ms, 500ms);
  } else if (reaches("mat2")) {
    cutRope(progress.vi2, 500ms, 200ms);
  } else if (reaches("khit1") || reaches("khit2") || reaches("khit3")) {
    endItemDrag(*this, Knife, child("drag1"));
  }
}

// The steps are the room's own, so that a cut counts wherever the player has gone meanwhile.
void level5::cutRope(bool& cut, Time delay, Time untilLoose) {
  after(delay, [this, &cut, untilLoose] {
    cut = true;
    restoreMat();
    after(untilLoose, [this] { knifefn(); });
  });
}

// With both ropes cut, the mat is free and the knife is spent.
void level5::knifefn() {
  if (!progress.vi1 || !progress.vi2 || progress.a23) return;
  progress.a23 = true;
  bar().remove(Knife);
  if (Clip* knife = find("drag1")) endItemDrag(*this, Knife, *knife);
  restoreMat();
}

}  // namespace tarrow::laundry
