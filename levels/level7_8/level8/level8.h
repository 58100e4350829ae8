#pragma once

#include "levels/level7_8/UseTableRoom.h"

namespace tarrow::den {

enum Item {
  Scissors = 1,
  Screwdriver,
  Bag,
  ButtonCard,
  Knob,
  Aerial,
  Coin,
  Ball,
  StarChart,
  Hammer,
  Record,
};

struct Progress {
  bool ph1 = false;   // the cup is off the screwdriver
  bool ph2 = false;   // the vent is open on the sideboard's number
  bool ph3 = false;   // the card with the buttons' order is unfolded
  bool ph4 = false;   // the television is on
  bool ph5 = false;   // the star chart is unrolled
  bool ph6 = false;   // the ball has run to its end
  bool ph10 = false;  // the record's sleeve is turned picture up

  bool use1 = false;  // the bag is cut open
  bool use2 = false;  // the vent is unscrewed
  bool use3 = false;  // the television has its aerial
  bool use4 = false;  // the television has its knob
  bool use5 = false;  // the coin is in the jukebox
  bool use6 = false;  // the ball is in the ball run
  bool use7 = false;  // the television is smashed

  bool opennumber = false;  // the sideboard is open
  bool openlock = false;    // the safe is open
  bool openswap = false;    // the jukebox's picture is whole
  bool opencolor = false;   // the buttons have lifted the ball run's gate
  bool opendraw = false;    // the star cabinet is open
  bool opendoor = false;    // the door is open
};

// The den.
class level8 : public UseTableRoom {
 public:
  explicit level8(LevelHost& host);

  Progress progress;

 private:
  void addScenes();
  void addUseTable();
  void addPanels();
  void addPuzzles();

  void restoreScenery() override;
};

}  // namespace tarrow::den
