#include "levels/level2/level2.h"

#include <utility>

#include "levels/common/OptionsArt.h"
#include "levels/level2/BoathouseClips.h"
#include "levels/level2/Clock.h"

namespace tarrow::boathouse {
namespace {

RoomPlan boathousePlan() {
  return {.level = 2,
          .items = 22,
          .input = Touch::Click,
          .pickUpPrefix = "thing",
          .backButton = "bck_btn",
          .backOn = Touch::Click,
          .bar = {.slots = 10,
                  .pages = 2,
                  .parking = {0.45F, -706},
                  .nextArrow = "nextInv",
                  .prevArrow = "prevInv",
                  .nextBlocker = "",
                  .prevBlocker = ""},
          .panels = {.clip = "panelMc#",
                     .closeButton = "closeMc#",
                     .open = {.x = 529.45F, .y = 345.9F},
                     .away = Pose{.x = -850.55F, .y = 353.9F},
                     .backdrop = "stopPanel",
                     .closeOn = Touch::Click}};
}

}  // namespace

level2::level2(LevelHost& host) : Room(host, boathousePlan()) {
  defineBoathouseClips(*this);
  defineClass<Clock>("Clock", *this);
  defineClass<OptionsArt>("OptionsArt", *this);
  defineHolder("Kettle", 2, {Kettle});
  defineHolder("IceBox", 2, {Bottle});
  defineHolder("DoorView", 3, {Crowbar});
  addPanels();
  addScenes();
}

void level2::addScenes() {
  const auto usingOn = [this](const char* spot) { return [this, spot] { useSpot(child(spot)); }; };

  mainView("bg1", [this] { enterBunkEnd(); });
  mainView("bg2", [this] { enterWaterEnd(); });

  // What can be reached by moonlight.
  for (int item = Wheel; item <= LilacShard; ++item) {
    closeUp("zs" + std::to_string(item), "bg1", offering({item}));
  }
  closeUp("zs6", "bg1", [this] { onClick("gasolineDesign", [this] { gasolineDesignFunc(); }); });
  closeUp("zs7", "bg1");  // the chart table
  closeUp("zs8", "bg2", usingOn("generator"));

  // What the lamps show.
  closeUp("zs9", "bg1", [this] {
    offerIn(*this, {Stick});
    useSpot(child("kettle"));
  });
  closeUp("zs10", "bg2", usingOn("spiderShoe"));
  closeUp("zs11", "zs12", usingOn("knife"));
  closeUp("zs12", "bg2");  // the cupboard
  closeUp("zs13", "bg1", usingOn("surfBoard"));
  closeUp("zs14", "bg1");   // the bunk
  closeUp("zs15", "zs14");  // its locker
  closeUp("zs16", "bg2", offering({Cloth}));
  closeUp("zs17", "bg2", usingOn("iceBox"));
  closeUp("zs18", "bg1");  // the clock
  closeUp("zs19", "bg2", offering({Guitar}));
  closeUp("zs20", "bg1");  // the toolbox
  closeUp("zs21", "bg1", [this] {
    for (Clip* hole : tilesOf(*this, "screwPuz", 3)) useSpot(*hole);
  });
  closeUp("zs22", "bg1", usingOn("radio"));
  closeUp("zs23", "bg1", [this] {
    for (Clip* bucket : tilesOf(*this, "sand", 3)) {
      bucket->onClick([this, bucket] { addFireBucketsToInventory(*bucket); });
    }
  });
  closeUp("zs24", "bg2", [this] { enterDoor(); });
  closeUp("zs25", "zs24", usingOn("door1"));
  closeUp("zs26", "bg2", usingOn("brick"));
  closeUp("zs27", "zs24", usingOn("finalLock"));
}

void level2::enterBunkEnd() {
  leadTo(child("nextBg"), "bg2");
  int number = 0;
  for (const char* scene : {"zs1", "zs2", "zs3", "zs4", "zs5", "zs7"}) {
    zoomFrom(child("bg1_hit", ++number), scene);
  }
  wirePanelParts();
}

void level2::enterWaterEnd() {
  leadTo(child("prevBg"), "bg1");
  leadTo(child("bg2_hit1"), "zs8");  // the fuel stays in hand on the way to the generator
}

void level2::enterDoor() {
  if (progress.dummyVar20) bar().fillnull();
  if (!progress.dummyVar23) return;
  child("door").show(12);
  // One end is enough: leaving the level screen stops the timer of any later visit.
  after(300ms, [this] { endLevel(); });
}

void level2::zoomFrom(Clip& spot, std::string scene) {
  spot.onClick([this, scene = std::move(scene)] {
    deselect();
    goTo(scene);
  });
}

// The table's lock only turns forward, and is tried once a visit, as its third sign comes up.
void level2::gasolineDesignFunc() {
  Clip& dial = child("gasolineDesign");
  const int next = dial.frame() + 1;
  dial.show(next);
  if (next != 3) return;
  after(300ms, [this] {
    if (!progress.wheelIsWhole()) return;
    progress.d2 = true;
    arriveAt("zs7");
    bar().remove(Wheel);
  });
}

void level2::lightsOnFunc() {
  progress.d3 = true;
  arriveAt("bg2");
}

// A delayed step's move. A player who has got there first must see its result too.
void level2::arriveAt(std::string_view scene) {
  if (scene == this->scene()) return refreshScenery();
  goTo(scene);
}

// What has done its work leaves the bar as the next thing comes in.
void level2::addfun(int item) {
  if (item == SquareScrew) bar().remove(Guitar);
  if (item == TriangleScrew) bar().remove(Bottle);
  if (item == PadlockKey) bar().remove(Bucket);
  if (progress.d6 && (item == SquareScrew || taken(SquareScrew))) bar().remove(Knife);
  Room::addfun(item);
}

// All the buckets share one icon.
void level2::addFireBucketsToInventory(Clip& bucket) {
  bucket.hide();
  progress.bucketsTaken.insert(bucket.number());
  if (progress.d20) return;
  ++progress.fireBuckCount;
  bar().add(Bucket);
  showBuckets();
}

}  // namespace tarrow::boathouse
