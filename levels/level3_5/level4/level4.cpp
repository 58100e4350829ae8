/*
 * Builds the conservatory: its scenes, its panels and locks, and the way one puzzle opens the
 * next. Puzzles and props report through the flags in progress, and the restore methods turn those
 * flags back into frames, so that something solved in one scene shows in another. Entering a scene
 * adds what belongs to it alone, such as hot spots, items on offer or the doors' keyhole. The end
 * comes through walkOut(), on the main view, once open18 is set.
 */
#include "levels/level3_5/level4/level4.h"

#include "levels/common/DialLock.h"
#include "levels/common/Tiles.h"
#include "levels/level3_5/level4/ColourBoard.h"
#include "levels/level3_5/level4/ConservatoryClips.h"
#include "levels/level3_5/level4/FlowerPot.h"
#include "levels/level3_5/level4/PanelClips.h"
#include "levels/level3_5/level4/PeacockPicture.h"
#include "levels/level3_5/level4/SpecimenCase.h"

namespace tarrow::conservatory {
namespace {

// Where the hot spots hit1, hit2, ... lead.
constexpr std::array kHotSpotScenes{
    "flowerpg", "washpg",  "boxpg",   "puz4pg", "fanpg",   "drawpg",   "wall1pg", "wall2pg",
    "wall3pg",  "wall4pg", "wall5pg", "fan1pg", "wall6pg", "bottlepg", "wall7pg", "doorpg"};

// The dials' faces; each shows the digit one below it.
const std::vector kBoxCombination{4, 10, 1, 10};
// By the same rule these faces read 7, 9, 3, 8.
const std::vector kDrawerCombination{8, 10, 4, 9};

// The item count equals the last value of Item, Beetle, which is 22; the two have to change
// together.
RoomPlan conservatoryPlan() {
  return {.level = 4,
          .items = 22,
          .pickUpPrefix = "thing",
          .backButton = "bck_btn",
          .backOn = Touch::Click,
          .backOnMainView = true,
          .panels = {.clip = "pan#_mc",
                     .closeButton = "close#_mc",
                     .open = {.x = 583.55F, .y = 318},
                     .away = Pose{.x = -775.95F, .y = 350.45F},
                     .backdrop = "wholepanel",
                     .closeOn = Touch::Click,
                     .slide = 500ms},
          .locks = {.deafFor = 100ms, .freezesWhenSolved = false, .rewardDelay = 200ms}};
}

}  // namespace

level4::level4(LevelHost& host) : Room(host, conservatoryPlan()) {
  defineConservatoryClips(*this);
  definePanelClips(*this);
  defineClass<SpecimenCase>("SpecimenCase", *this);
  defineClass<puz3>("puz3", *this);
  defineClass<puz4>("puz4", *this);
  defineClass<puz5>("puz5", *this);
  addPanels();
  addDialLocks();

  mainView("gamepg", [this] { enterMainView(); });
  closeUp("flowerpg", "gamepg", offering({Toadstool}));
  closeUp("flrpg", "gamepg", offering({Magnifier}));
  closeUp("washpg", "gamepg", offering({SeedPacket, Scallop}));
  closeUp("boxpg", "gamepg", [this] { enterBlueBox(); });
  closeUp("puz1pg", "gamepg");  // the blue box's colour board
  closeUp("puz2pg", "gamepg");  // its number lock
  closeUp("puz4pg", "gamepg", [this] { restore("door", progress.pr4, 2); });
  closeUp("puzzle4pg", "gamepg");  // the peacock
  closeUp("fanpg", "gamepg", [this] { leadTo(child("num1hit"), "greenpg"); });
  closeUp("greenpg", "gamepg");  // the fanlight's panes
  closeUp("drawpg", "gamepg", [this] { restore("draw1", progress.pr2, 2); });
  closeUp("puz3pg", "gamepg");  // the drawer's lock
  closeUp("wall1pg", "gamepg", offering({Butterfly}));
  closeUp("wall2pg", "gamepg", offering({Feather}));
  closeUp("wall3pg", "gamepg", offering({PineCone, Egg}));
  closeUp("wall4pg", "gamepg", offering({Moth}));
  closeUp("wall5pg", "gamepg", offering({Beetle}));
  closeUp("fan1pg", "gamepg", offering({Dragonfly}));
  closeUp("wall6pg", "gamepg", offering({Starfish}));
  closeUp("bottlepg", "gamepg", offering({Seahorse}));
  closeUp("wall7pg", "gamepg", offering({Snail}));
  closeUp("doorpg", "gamepg", [this] { enterGardenDoors(); });
}

void level4::addPanels() {
  const Action noteLook = [this] { progress.a15 = true; };
  // Runs as the case's panel closes, to bring the icon up to date with the specimens laid in
  // meanwhile. Once the case is full, the marks are left alone.
  const Action markSpecimens = [this] {
    if (!progress.open11) markFilledPlaces(child("pan2_mc.case_mc"), bar().icon(Case));
  };
  panels().add(
      {.number = 1, .item = SeedPacket, .icon = {{&progress.open1, 2}}, .closed = noteLook});
  panels().add({.number = 2,
                .item = Case,
                .icon = {{&progress.open11, 2}},
                .contents = {PrizeCard},
                .closed = markSpecimens});
  panels().add({.number = 3, .item = PrizeCard});
  panels().add({.number = 4, .item = Caddy, .icon = {{&progress.open15, 2}}, .contents = {TinKey}});
  panels().add(
      {.number = 5, .item = Casket, .icon = {{&progress.open16, 2}}, .contents = {DoorKey}});
  panels().add({.number = 6, .item = Tin, .icon = {{&progress.t2, 8}}, .contents = {Casket}});
}

// Solving a lock sets its flag and goes to the scene of the locked prop. The prop changes there,
// as that scene's entry reads the flag: drawpg shows draw1 at frame 2 once pr2 is set.
void level4::addDialLocks() {
  defineDialLock(*this, "puz1", {"m", kBoxCombination, {&progress.a15}}, [this] {
    progress.pr1 = true;
    bar().remove(SeedPacket);
    goTo("boxpg");
  });
  defineDialLock(*this, "puz2", {"p", kDrawerCombination, {&progress.open11}}, [this] {
    progress.pr2 = true;
    goTo("drawpg");
  });
}

void level4::restoreScenery() {
  restoreBlueBox();
  restore("draw1", progress.open2, 2);
  restore("flowers", progress.open4, 2);
  restore("flowers1", progress.open4, 2);
  restorePanes("fan");
  restorePanes("green");
  restoreCabinet("circlebox.door");
  restoreCabinet("door");
  restore("puz4", progress.open10, 2);
}

// While the box is shut, a solved lock shows its answer, frees its strap and cannot be entered.
void level4::restoreBlueBox() {
  restore("bluebox", progress.open12, 2);
  if (Clip* dials = find("bluebox.num"); dials && progress.pr1) {
    setFaces(*dials, "p", kBoxCombination);
  }
  if (Clip* board = find("bluebox.clrpuz"); board && progress.pr3) {
    setFaces(*board, "r", kThreeStripes);
  }
  restore("bluebox.dialStrap", progress.pr1, 2);
  restore("bluebox.boardStrap", progress.pr3, 2);
  hideOnce("bluebox.numhit", progress.pr1);
  hideOnce("bluebox.puzhit", progress.pr3);
}

// Serves both clips of the same door. The door and its circle follow separate flags, since the
// peacock can have its tile back while the cabinet is still shut.
void level4::restoreCabinet(const std::string& door) {
  restore(door, progress.open13, 2);
  restore(door + ".circle", progress.open10, 2);
}

void level4::restorePanes(const std::string& fanlight) {
  // Clips count from 1 and the array from 0, so paneTurned[0] sets n1 to frame 3. Pane makes the
  // opposite step when it stores under number() - 1.
  int number = 0;
  for (const bool turned : progress.paneTurned) {
    restore(fanlight + ".n" + std::to_string(++number), turned, 3);
  }
}

void level4::enterMainView() {
  int number = 0;
  for (const char* scene : kHotSpotScenes) {
    // Position in the list decides the spot: flowerpg belongs to hit1 and doorpg, the sixteenth,
    // to hit16.
    child("hit", ++number).onClick([this, scene] { goTo(scene); });
  }
  // Needed for a player who waits at the doors: doorsOpened() then finds another scene on show and
  // only sets the flag, and the level ends on arrival here.
  if (progress.open18) walkOut();
}

void level4::enterBlueBox() {
  offerIn(*this, {PeacockTile});
  // The locks may be solved in either order; the box opens on the visit that finds both done.
  if (progress.pr1 && progress.pr3) child("bluebox").show(2);
}

void level4::enterGardenDoors() {
  // The key only starts the doors. GardenDoors calls doorsOpened() later, 200 ms after reaching
  // its frame 3.
  acceptItem(child("hits16"), DoorKey, [this] {
    bar().remove(PrizeCard);
    child("exitdoor").show(2);
    host().interAdFun();
  });
}

void level4::doorsOpened() {
  progress.open18 = true;
  if (onMainView()) walkOut();  // the player went back while they were opening
}

void level4::walkOut() {
  child("exitdoor").show(2);
  // With the hot spots gone, none of them can lead into another scene during the 300 ms before the
  // level ends.
  for (Clip* hotSpot : tilesOf(*this, "hit", std::ssize(kHotSpotScenes))) hotSpot->hide();
  after(300ms, [this] { endLevel(); });
}

}  // namespace tarrow::conservatory
