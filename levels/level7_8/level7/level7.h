#pragma once

#include "levels/level7_8/UseTableRoom.h"

namespace tarrow::gallery {

enum Item {
  Crowbar = 1,
  Screwdriver,
  Miniature,
  NumberBox,
  Hammer,
  Egg,
  Fan,
  Scissors,
  Button,
  Shell,
  DoorKey,
  Chart,
};

struct Progress {
  bool ph1 = false;  // the rug is off the hatch
  bool ph2 = false;  // the miniature has shown the number box's digits
  bool ph3 = false;  // the portrait hangs askew
  bool ph4 = false;  // the portrait is let down
  bool ph5 = false;  // the number box's dials have been uncovered
  bool ph6 = false;  // the egg is open
  bool ph7 = false;  // the fan has shown the sideboard's shapes
  bool ph8 = false;  // the chart has shown the compasses' arrows

  bool use1 = false;  // the crowbar has opened the hatch
  bool use2 = false;  // the plate behind the portrait is unscrewed
  bool use3 = false;  // the glass is broken
  bool use4 = false;  // the egg's ribbon is cut
  bool use5 = false;  // the shell has uncovered the door's keyhole
  bool use6 = false;  // the key is in the door
  bool use7 = false;  // the compass case has its button

  bool openclock = false;   // the clock is open
  bool opennumber = false;  // the number box is open
  bool opencolor = false;   // the tiled cabinet is open
  bool opensun = false;     // the sideboard is open
  bool openarrow = false;   // the compass case is open
};

// The gallery.
class level7 : public UseTableRoom {
 public:
  explicit level7(LevelHost& host);

  Progress progress;

 private:
  void addScenes();
  void addUseTable();
  void addPanels();
  void addLocks();

  void restoreScenery() override;
};

}  // namespace tarrow::gallery
