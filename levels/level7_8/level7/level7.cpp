/*
 * Sets up the level as tables of scenes, item uses, panels and locks, tied together by the flags
 * in progress. Using an item or solving a lock sets a flag; restoreScenery reads the flags to put
 * props back in the state they had reached. The frame numbers used here must therefore agree with
 * those on which the clip classes take items, offer things or free the input.
 */
#include "levels/level7_8/level7/level7.h"

#include "levels/common/DialLock.h"
#include "levels/level7_8/LitCells.h"
#include "levels/level7_8/level7/GalleryClips.h"
#include "levels/level7_8/level7/puzzclockpuz.h"
#include "levels/level7_8/level7/puzzlee3.h"

namespace tarrow::gallery {
namespace {

constexpr int kGoodTiles = 6;

}  // namespace

// Chart is the last Item and the list starts at 1, so it doubles as the item count, 12. An item
// added after it must take its place here.
level7::level7(LevelHost& host) : UseTableRoom(host, 7, Chart) {
  defineGalleryClips(*this);
  defineHolder("Crate", 1, {Crowbar});
  defineHolder("Clock", 2, {NumberBox});
  defineHolder("Cabinet", 2, {Egg, Fan});
  defineHolder("Sideboard", 2, {DoorKey});
  addScenes();
  addUseTable();
  addPanels();
  addLocks();
}

void level7::addScenes() {
  // Scenes missing from this list, such as s4 and s9, are entered from another close-up.
  mainView({"s1", "s2", "s3", "s5", "s43", "s8", "s10", "s12", "s13", "s15", "s16"});
  closeUp("s1", "bg1");  // the crate
  closeUp("s2", "bg1");  // the rug and the hatch
  closeUp("s3", "bg1");  // the portrait
  closeUp("s5", "bg1", [this] { leadUntil("hitb", "s4", progress.openclock); });
  closeUp("s4", "s5");  // the clock's face
  closeUp("s43", "bg1", [this] { useSpot("hitobj3", progress.use3); });
  closeUp("s7", "s43");  // the picture behind the glass
  closeUp("s8", "bg1", [this] { leadTo(child("hita1"), "s9"); });
  closeUp("s9", "s8");  // the cabinet's tiles
  closeUp("s10", "bg1", offering({Scissors}));
  closeUp("s12", "bg1", [this] { leadUntil("hita4", "s11", progress.use7); });
  closeUp("s11", "s12", [this] { useSpot("hitobj7", progress.use7); });
  closeUp("s13", "bg1", [this] { leadUntil("hita5", "s18", progress.opensun); });
  closeUp("s18", "s13");  // the sideboard's dials
  closeUp("s15", "bg1", [this] { leadUntil("hita2", "s14", progress.use6); });
  closeUp("s14", "s15", [this] { useSpot("hitobj5", progress.use5); });
  closeUp("s16", "bg1", offering({Chart}));
}

void level7::addUseTable() {
  // item, spot, flag, clip, its frame, whether input is blocked, the spot to hide
  setRows({{Crowbar, 1, progress.use1, "underfloor", 3, true, ""},
           {Screwdriver, 2, progress.use2, "phframe", 4, true, ""},
           {Hammer, 3, progress.use3, "glassbreak", 2, true, "hitobj3"},
           {Scissors, 4, progress.use4, "panel3_mc.butt", 2, false, "panel3_mc.hitobj4"},
           {Shell, 5, progress.use5, "escapeway", 2, false, "hitobj5"},
           {DoorKey, 6, progress.use6, "escapeway", 3, true, ""},
           {Button, 7, progress.use7, "buttonfix", 2, true, "hitobj7"}});
}

void level7::addPanels() {
  addCluePanel({.number = 1,
                .item = Miniature,
                .open = Pose{.x = 538.05F, .y = 350.45F},
                .away = Pose{.x = -775.95F, .y = 350.45F}},
               "Miniature", "mann", progress.ph2);

  const Action shutUnlessSolved = [this] {
    // If the dials were uncovered but not solved, the box goes back to frame 1, where a touch
    // uncovers them again; once solved it stays on 3 with the hammer. With ph5 unset it has not
    // left frame 1.
    if (progress.ph5) child("panel2_mc.numboxx").show(progress.opennumber ? 3 : 1);
  };
  panels().add({.number = 2,
                .item = NumberBox,
                .icon = {{&progress.opennumber, 2}},
                .contents = {Hammer},
                .closed = shutUnlessSolved});

  defineSpotHolder("EggPanel", 1, "hitobj4");
  panels().add({.number = 3,
                .item = Egg,
                .icon = {{&progress.use4, 2}, {&progress.ph6, 3}},
                .contents = {Button}});

  addCluePanel({.number = 4, .item = Fan}, "Fan", "shapee", progress.ph7);
  addCluePanel({.number = 5, .item = Chart}, "Chart", "arrow1", progress.ph8);
}

void level7::addLocks() {
  defineClass<puzzclockpuz>("puzzclockpuz", *this);
  defineClass<puzzlee3>("puzzlee3", *this);

  defineDialLock(*this, "puzzlee1", {"z", {3, 1, 2, 8}, {&progress.ph2}}, [this] {
    progress.opennumber = true;
    bar().remove(Miniature);
    child("panel2_mc.numboxx").show(3);
  });
  defineDialLock(*this, "puzzlee2", {"z", {3, 4, 1, 2, 2, 1, 4, 3}, {&progress.ph7}}, [this] {
    progress.opensun = true;
    bar().remove(Fan);
    goTo("s13");
  });
  // The count is ignored, so cells 1 to 6 are right in any order and 7 to 12 are wrong. The clue
  // is a reference to use3, so glass broken after this setup still counts.
  const LitCells::Plan tiles{.cells = 12,
                             .needed = kGoodTiles,
                             .isRight = [](int cell, int) { return cell <= kGoodTiles; },
                             .clue = progress.use3};
  defineClip<LitCells>(*this, "puzzlecolor", tiles, [this] {
    progress.opencolor = true;
    child("strightview").show(2);
  });
}

void level7::restoreScenery() {
  restore("underfloor", progress.ph1, progress.use1 ? 9 : 2);
  // The furthest state is tested first: with ph3 and ph4 set but not use2 the portrait stands on
  // 3, where it takes the screwdriver.
  restore("phframe", progress.ph3, progress.use2 ? 6 : progress.ph4 ? 3 : 2);
  restore("boxclock", progress.openclock, 2);
  restore("glassbreak", progress.use3, 8);
  restore("strightview", progress.opencolor, 2);
  restore("keyscups", progress.opensun, 2);
  restore("buttonfix", progress.use7, progress.openarrow ? 4 : 3);
  // After the key's chain has led back to s15, use6 selects frame 7, the one on which WayOut ends
  // the level.
  restore("escapeway", progress.use5, progress.use6 ? 7 : 2);
}

}  // namespace tarrow::gallery
