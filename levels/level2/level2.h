#pragma once

#include "levels/common/Room.h"
#include "levels/common/Tiles.h"

namespace tarrow::boathouse {

enum Item {
  Wheel = 1,
  AquaShard,
  BlueShard,
  GreenShard,
  LilacShard,
  Fuel,
  Stick,
  Shoes,
  Knife,
  HexagonScrew,
  Cloth,
  Bottle,
  Kettle,
  Guitar,
  SquareScrew,
  TriangleScrew,
  Screwdriver,
  Magnet,
  Bucket,
  PadlockKey,
  Crowbar,
  GateKey,
};

struct Progress {
  bool d2 = false;   // the chart table is open
  bool d3 = false;   // the generator has lit the room
  bool d4 = false;   // the shoes have shown their soles
  bool d5 = false;   // the drawer is open
  bool d6 = false;   // the surfboard is scraped clean
  bool d7 = false;   // the bunk's locker is open
  bool d8 = false;   // the spider is off the shoes
  bool d9 = false;   // the bunk's green cover is rolled up
  bool d10 = false;  // the ice box is open
  bool d11 = false;  // the cloth is round the kettle's handle
  bool d12 = false;  // the bottle is thawed
  bool d13 = false;  // the clock is open
  bool d14 = false;  // the guitar is turned over
  bool d15 = false;  // the guitar is cut open
  bool d17 = false;  // the toolbox is open
  bool d18 = false;  // the bucket in hand is tipped out
  bool d19 = false;  // the bunk's quilt is folded away
  bool d20 = false;  // the last bucket is searched
  bool d21 = false;  // the brick is out of the wall

  bool dummyVar20 = false;  // the padlock is open
  bool dummyVar23 = false;  // the gate is unlocked

  std::set<int> fitted;        // the shards that are in the wheel, and the screws in the toolbox
  int dummy_subStrVar = 0;     // the clock's digit that waits for its partner, if any
  int radioScrewsOut = 0;      // of four
  std::set<int> bucketsTaken;  // by their hooks, 1 to 3
  int fireBuckCount = 0;       // buckets in hand and not yet searched

  bool wheelIsWhole() const { return allFitted(AquaShard, BlueShard, GreenShard, LilacShard); }
  bool toolboxHasItsScrews() const { return allFitted(TriangleScrew, SquareScrew, HexagonScrew); }

 private:
  template <class... Items>
  bool allFitted(Items... items) const {
    return (fitted.contains(items) && ...);
  }
};

// The dark boathouse.
class level2 : public Room {
 public:
  explicit level2(LevelHost& host);

  // Makes `spot` a use spot. All share one set of rules, which never asks which spot was touched.
  void useSpot(Clip& spot);
  // Makes `spot` a hot spot that puts the selected item down on the way.
  void zoomFrom(Clip& spot, std::string scene);
  void lightsOnFunc();  // the generator has started
  void addfun(int item) override;

  Progress progress;

 private:
  // level2.cpp
  void addScenes();
  void enterBunkEnd();
  void enterWaterEnd();
  void enterDoor();
  void gasolineDesignFunc();  // a touch on the chart table's lock
  void addFireBucketsToInventory(Clip& bucket);
  void arriveAt(std::string_view scene);

  // Scenery.cpp
  void restoreScenery() override;
  void restoreProps(const std::string& view);
  void showShards(Clip& design);

  // Panels.cpp
  void addPanels();
  void wirePanelParts();
  void refreshPanelItems();
  void showBuckets();

  // UseRules.cpp
  void hitObjFunc();  // a touch on any use spot
  void useInScene();
  void useInPanel();
  bool spend(Item item);
  void turnKnife();
  void turnCotDial();
  void fitScrew();
  void unscrewRadio();
  void searchSand();
};

}  // namespace tarrow::boathouse
