// What a touch on a use spot does. That hangs on the selected item, the scene, and whether a panel
// is open, but not on the spot: one inside a panel also works on the scene behind it.

#include <utility>

#include "levels/level2/level2.h"

namespace tarrow::boathouse {

void level2::useSpot(Clip& spot) {
  spot.onClick([this] { hitObjFunc(); });
}

void level2::hitObjFunc() {
  useInScene();
  if (panels().current()) useInPanel();
}

// Takes the item out of the bar if it is the selected one, and says whether it was.
bool level2::spend(Item item) {
  if (!armed(item)) return false;
  bar().remove(item);
  return true;
}

void level2::useInScene() {
  const std::string_view here = scene();
  if (here == "zs8" && spend(Fuel)) {
    child("generator").show(2);
  } else if (here == "zs9" && spend(Cloth)) {
    progress.d11 = true;
    child("kettle").show(2);
  } else if (here == "zs10" && spend(Stick)) {
    progress.d8 = true;
    child("spiderShoe").show(2);
  } else if (here == "zs11") {
    turnKnife();
  } else if (here == "zs13" && armed(Knife) && !progress.d6) {
    progress.d6 = true;
    for (const int stroke : {2, 4, 6}) child("surfBoard").show(stroke);
    bar().fillnull();
  } else if (here == "zs15" && !progress.d7) {
    turnCotDial();
  } else if (here == "zs17") {
    progress.d10 = true;
    child("iceBox").show(2);
    bar().fillnull();
  } else if (here == "zs21") {
    fitScrew();
  } else if (here == "zs22" && armed(Screwdriver)) {
    unscrewRadio();
  } else if (here == "zs25" && spend(PadlockKey)) {
    progress.dummyVar20 = true;
    child("door1").show(2);
    host().interAdFun();
  } else if (here == "zs26" && spend(Crowbar)) {
    progress.d21 = true;
    child("brick").show(2);
  } else if (here == "zs27" && spend(GateKey)) {
    progress.dummyVar23 = true;
    child("finalLock").show(2);
    host().interAdFun();
  }
}

void level2::useInPanel() {
  for (const Item shard : {AquaShard, BlueShard, GreenShard, LilacShard}) {
    if (!spend(shard)) continue;
    progress.fitted.insert(shard);
    showShards(child("panelMc1.glassDesign"));
    showOnce("panelMc1.whereItGoes", progress.wheelIsWhole());
  }
  if (armed(Knife) && progress.d14 && !progress.d15) {
    progress.d15 = true;
    child("panelMc14.guitar").show(3);
    bar().fillnull();
  }
  if (spend(Kettle)) {
    progress.d12 = true;
    child("panelMc12.bottle").show(2);
    // The clock's digits wake only as the player walks up to it.
    showOnce("comeBack", true);
  }
  if (armed(Magnet) && progress.fireBuckCount > 0) searchSand();
}

void level2::turnKnife() {
  Clip& knife = child("knife");
  turnDial(knife);
  if (knife.frame() != 3 || !progress.d4) return;
  after(200ms, [this] {
    const bool wasOpen = std::exchange(progress.d5, true);
    arriveAt("zs12");
    if (wasOpen) return;
    host().interAdFun();
    bar().remove(Shoes);
  });
}

void level2::turnCotDial() {
  Clip& dial = child("cotDes1.cotDes2");
  turnDial(dial);
  if (dial.frame() != 3 || !progress.d6) return;
  progress.d7 = true;
  child("cotDes1").show(2);
}

void level2::fitScrew() {
  for (const Item screw : {TriangleScrew, SquareScrew, HexagonScrew}) {
    if (!spend(screw)) continue;
    progress.fitted.insert(screw);
    refreshScenery();
    after(300ms, [this] {
      if (!progress.toolboxHasItsScrews()) return;
      progress.d17 = true;
      arriveAt("zs20");
    });
  }
}

// The screwdriver has to be taken up anew for each of the four screws.
void level2::unscrewRadio() {
  if (++progress.radioScrewsOut == 4) bar().remove(Screwdriver);
  child("radio").show(2 * progress.radioScrewsOut);
  deselect();
}

// The key lies in the last of the buckets in hand.
void level2::searchSand() {
  progress.d18 = true;  // also when searched from another panel: no touch may tip it out again
  progress.d20 = --progress.fireBuckCount == 0;
  child("panelMc19.fireBucket").show(progress.d20 ? 4 : 3);
  showBuckets();
  bar().icon(Magnet).hide();
  if (progress.d20) bar().remove(Magnet);
}

}  // namespace tarrow::boathouse
