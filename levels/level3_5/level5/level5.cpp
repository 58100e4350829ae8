/*
 * Builds the laundry: its scenes, panels and dial locks, and the scenery that is set again from
 * the flags in progress. Most items work on a prop in a close-up, and the prop's own class plays
 * the result and sets the flag. The knife is the exception: it is dragged over the mat's two
 * ropes, and moveKnife(), cutRope() and knifefn() carry each cut through to the freed mat.
 */
#include "levels/level3_5/level5/level5.h"

#include "levels/common/DialLock.h"
#include "levels/common/Tiles.h"
#include "levels/level3_5/ItemDrag.h"
#include "levels/level3_5/level5/LaundryClips.h"
#include "levels/level3_5/level5/puzzlef4.h"

namespace tarrow::laundry {
namespace {

constexpr int kMoons = 9;

}  // namespace

level5::level5(LevelHost& host) : PropRoom(host, 5, Soap, {.x = 538.05F, .y = 325.7F}) {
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
  closeUp("z4", "bg1", [this] { worksInView("hand_hit", Crank, "handle_mc.hand1"); });
  closeUp("z5", "bg1", [this] { worksInView("stick_hit", Pole, "cutter_mc"); });
  closeUp("z6", "z5", offering({Knife}));
  closeUp("z7", "bg1");  // the mat
  closeUp("z8", "bg1", offering({Bucket}));
  closeUp("z9", "bg1", [this] { worksInView("board_hit", Brush, "board_mc"); });
  closeUp("z10", "bg1", offering({Bag}));
  closeUp("z11", "bg1", [this] { leadUntil("pzhit2", "z12", progress.a12); });
  closeUp("z12", "z11");  // the blue drawer's dials
  closeUp("z13", "bg1", [this] { leadUntil("pzhit3", "z14", progress.a18); });
  closeUp("z14", "z13");  // the red drawer's dials
  closeUp("z15", "bg1", [this] { worksInView("wash_hit", ValveWheel, "wash_mc"); });
  closeUp("z16", "bg1", offering({DoorKey}));
  closeUp("z17", "bg1", [this] { enterDoor(); });
  // Entering this scene is itself the end of the level; CellarDoor leads here from its frame 3.
  closeUp("z18", "bg1", [this] { endLevel(); });
}

void level5::addPanels() {
  const Action resetMoons = [this] { resetDials(find("panel5.obj13.pzbox"), "p", kMoons); };
  panels().add({.number = 1, .item = Bucket, .icon = {{&progress.a6, 5}}, .contents = {Brush}});
  panels().add({.number = 2,
                .item = Bag,
                .icon = {{&progress.a8, 3}, {&progress.a9, 6}},
                .contents = {RightTicket}});
  panels().add({.number = 3, .item = LeftTicket, .seen = &progress.a10});
  panels().add({.number = 4, .item = RightTicket, .seen = &progress.a11});
  panels().add({.number = 5,
                .item = MoonBox,
                .icon = {{&progress.a13, 2}, {&progress.a14, 3}},
                .contents = {MoonKey},
                .closed = resetMoons});
  panels().add({.number = 6, .item = Sampler, .seen = &progress.a17});
}

void level5::addLocks() {
  defineDialLock(*this, "puzzlef1", {"nm", {4, 6, 10, 9}, {&progress.a1}}, [this] {
    progress.a2 = true;
    goTo("z2");
  });
  // a10 and a11 are the seen flags of the two ticket halves' panels, so this lock is tied to both
  // halves.
  defineDialLock(*this, "puzzlef2", {"n", {3, 7, 3, 2}, {&progress.a10, &progress.a11}}, [this] {
    progress.a12 = true;
    bar().remove(LeftTicket);
    bar().remove(RightTicket);
    goTo("z11");
  });
  defineDialLock(*this, "puzzlef3", {"c", {1, 4, 3, 2}, {&progress.a17}}, [this] {
    progress.a18 = true;
    bar().remove(Sampler);
    goTo("z13");
  });
  // This lock lies in a panel, so it leads to no scene. It moves the box to frame 3, where DialBox
  // records a14 and yields the moon key.
  defineDialLock(*this, "puzzlef5", {"p", facesInOrder(kMoons)},
                 [this] { child("panel5.obj13").show(3); });
}

void level5::restoreScenery() {
  restorePicture();
  restoreMat();
  restore("cupboard_mc.cupboard1", progress.a2, 2);
  restore("cupboard_mc.cupboard2", progress.a16, 3);
  restore("handle_mc.hand1", progress.a3, 4);
  restore("cutter_mc", progress.a5, 8);
  restore("board_mc", progress.a7, 7);
  restore("bluedraw_mc.blue_mc", progress.a12, 2);
  restore("bluedraw_mc.puzl_draw", progress.a18, 2);
  restore("repuzl_mc.puzl_draw", progress.a18, 2);
  // The furthest stage wins: with a19 and a20 set but not a21, the copper stands at frame 6.
  // Frames 3, 6 and 8 are where Copper's three runs end.
  restore("wash_mc", progress.a19, progress.a21 ? 8 : progress.a20 ? 6 : 3);
  restore("final_mc", progress.a22, 3);
}

// Until it is solved, the picture's tiles lie differently whenever the player steps back.
void level5::restorePicture() {
  // Only the main view draws a new order; a close-up reuses randarr and so shows the same
  // arrangement.
  if (onMainView()) randarr = shuffledTiles(*this);
  if (Clip* picture = find("frame_mc"); picture && !progress.a1) setFaces(*picture, "c", randarr);
  restore("frame_mc", progress.a1, 2);
  restore("fr_mc1", progress.a1, 2);
  hideOnce("drag_hint", progress.a1);
}

void level5::restoreMat() {
  restore("mat_mc.roll1", progress.vi1, 2);
  restore("mat_mc.roll2", progress.vi2, 2);
  // Each pull is worth one frame: 5 before the first, 6 after a24, 7 after a25 and 8 after a4.
  restore("mat_mc", progress.a23, progress.a4 ? 8 : progress.a25 ? 7 : progress.a24 ? 6 : 5);
  for (const char* name : {"mat1", "mat2", "knife_hint"}) hideOnce(name, progress.a23);
}

void level5::enterMainView() {
  // Scenes entered from within other scenes, such as z3 and z6, are left out, so place and scene
  // number part from the third entry, z4.
  hotSpots("hit", {"z1", "z2", "z4", "z5", "z7", "z8", "z9", "z10", "z11", "z13", "z15", "z17"});
}

void level5::enterLinenPress() {
  leadUntil("pzhit1", "z3", progress.a2);
  worksInView("key_hit1", MoonKey, "cupboard_mc.cupboard2");
}

void level5::enterDoor() {
  acceptItem(child("door_hit"), DoorKey, [this] {
    // With no way back, the player stays while the door plays on to the last scene.
    backButton().hide();
    child("door_hit").hide();
    child("door_mc").show(2);
    host().interAdFun();
  });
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
  // The ropes are tested before the khit spots, which end the drag without a cut.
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
  // The reference outlasts the delay because the flag passed in is a field of the room's own
  // progress.
  after(delay, [this, &cut, untilLoose] {
    cut = true;
    restoreMat();
    after(untilLoose, [this] { knifefn(); });
  });
}

// With both ropes cut, the mat is free and the knife is spent.
void level5::knifefn() {
  // Several moves over one rope can each start a cut, so a23 keeps the later calls from freeing
  // the mat again.
  if (!progress.vi1 || !progress.vi2 || progress.a23) return;
  progress.a23 = true;
  bar().remove(Knife);
  // The player may have left the mat's scene since the cut, and the dragged knife with it.
  if (Clip* knife = find("drag1")) endItemDrag(*this, Knife, *knife);
  // Now that a23 is set, this brings the mat to frame 5, where it waits for the first pull.
  restoreMat();
}

}  // namespace tarrow::laundry
