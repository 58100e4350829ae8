/*
 * Assembles the games room: the constructor registers clip classes, panels, locks and scenes, and
 * the scenes join items to the props they work. Play is kept in `progress`, which clips, panels
 * and locks write as they reach their stages and restoreScenery reads back to set the props'
 * frames. The way out is the door in z20, which leads to z21, where the level ends.
 */
#include "levels/level3_5/level3/level3.h"

#include "levels/common/DialLock.h"
#include "levels/level3_5/ItemDrag.h"
#include "levels/level3_5/level3/BrickBoard.h"
#include "levels/level3_5/level3/GamesRoomClips.h"
#include "levels/level3_5/level3/GamesRoomPanels.h"
#include "levels/level3_5/level3/Maze.h"
#include "levels/level3_5/level3/puzzle5.h"

namespace tarrow::gamesroom {

level3::level3(LevelHost& host) : PropRoom(host, 3, IronedShirt, {.x = 524.05F, .y = 324.45F}) {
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
  // z9 can be entered until a6 is set; solving the lock there sets it and returns here.
  closeUp("z8", "bg1", [this] { leadUntil("pzhit1", "z9", progress.a6); });
  closeUp("z9", "z8");  // the drawer with the signs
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
  closeUp("z18", "bg1", [this] { leadUntil("pzhit2", "z19", progress.a7); });
  closeUp("z19", "z18");  // the drawer with the digits
  closeUp("z20", "bg1", [this] { enterDoor(); });
  closeUp("z21", "z20", [this] {
    backButton().hide();
    endLevel();
  });
  closeUp("z23", "bg1");  // the ironing
}

void level3::addDrawerLocks() {
  defineDialLock(*this, "puzzle1", {"nm", {2, 1, 3, 4}, {&progress.a5}}, [this] {
    // Set before the move, so that z8 is entered with the drawer already counted as solved.
    progress.a6 = true;
    goTo("z8");
  });
  defineDialLock(*this, "puzzle2", {"n", {6, 4, 5}, {&progress.a31}}, [this] {
    progress.a7 = true;
    // The shirt has served its purpose here: a31, recorded by looking at it, is the flag this lock
    // is given.
    bar().remove(IronedShirt);
    goTo("z18");
  });
}

void level3::restoreScenery() {
  hideOnce("maze.class_hit1", taken(GlassCutter));
  restore("key_board", progress.a1, 5);
  restoreDrawers();
  restore("ballnet", progress.a5, 6);

  restore("sofa", progress.a4, 5);
  // The board is not part of every scene, so it is looked up and may be missing.
  if (Clip* board = find("color")) restoreBrickBoard(*board, progress);
  restore("fan_mc", progress.a17, 9);
  hideOnce("fan_mc.trail", taken(Knife));
  showOnce("s_mc", progress.a17);
  // The knife is item 12, so with the prefix stobj this is its clip on the sofa, shown once the
  // fan has thrown it down.
  showOnce("stobj12", progress.a17);

  // These run from the earliest stage to the latest, so the furthest one reached has the last
  // word: with a20 and a19 set, the table goes to 3 and ends on 4.
  restore("table_mc", progress.a20, 3);
  restore("table_mc", progress.a19, 4);
  restore("table_mc", progress.a21, 5);
  restore("table_mc", progress.a27, 11);
  restore("table1", progress.a27, 2);

  // Whoever turned back while the door swung open finds it open, and may still leave.
  restore("final_door", progress.a28, 3);
  // The door goes by two clip names, and the one flag sets both.
  restore("finaldoor", progress.a28, 3);
}

// Each drawer is worked in a scene of its own, and pictured as part of `draw_mc` in the others.
void level3::restoreDrawers() {
  // The same flag and frame serve both pictures of a drawer, so a change to one line needs the
  // same change in its partner.
  restore("clrdraw1.clr1", progress.a6, 2);
  restore("draw_mc.draw1", progress.a6, 2);
  restore("key_dtraw.drawkey", progress.a2, 3);
  restore("draw_mc.draw2", progress.a2, 3);
  restore("numdraw1.ndraw", progress.a7, 2);
  restore("draw_mc.draw3", progress.a7, 2);
}

void level3::enterDoor() {
  // The key starts the swing at frame 2; ExitDoor plays on from there, records a28 and leads to
  // z21.
  acceptItem(child("finalkey_hit"), DoorKey, [this] {
    backButton().hide();
    child("final_door").show(2);
    host().interAdFun();
  });
}

// The ball is never selected: it is dragged out of the bar, and only at the hoop.
void level3::iconTouched(int item) {
  if (item != Ball) return Room::iconTouched(item);
  // In other scenes a touch on the ball does nothing, rather than selecting it.
  if (scene() == "z6") throwBall();
}

void level3::throwBall() {
  dragItem(*this, Ball, child("drag2"), nullptr, [this] {
    // A miss spends nothing, so dragItem finds the ball still held and puts its icon back.
    if (!child("ball_hit").overlaps(child("drag2"))) return;
    // Frame 4 is the first of the Hoop's chain, which runs to 6 and records a5.
    child("ballnet").show(4);
    bar().remove(Ball);
  });
}

}  // namespace tarrow::gamesroom
