#pragma once

#include "levels/common/Room.h"

namespace tarrow::study {

enum Item {
  Pencil = 1,
  Duster,
  Envelope,
  Notepad,
  SmallKey,
  YellowBox,
  Hammer,
  Slat,
  DoorHandle,
  Stool,
  DoorKey,
  WardrobeHandle,
};

struct Progress {
  bool ph1 = false;   // the envelope is open
  bool ph2 = false;   // the pencil has brought up the two signs on the notepad
  bool ph3 = false;   // the cupboard's dials are solved
  bool ph4 = false;   // the small key has opened the yellow box
  bool ph5 = false;   // the spider is off the door key
  bool ph6 = false;   // the photo frame is smashed
  bool ph7 = false;   // the stool is nailed together
  bool ph8 = false;   // the slat is in the stool
  bool ph9 = false;   // the wardrobe is open
  bool ph10 = false;  // the stool stands under the spider's corner
  bool ph11 = false;  // the player has been up to the spider
  bool ph12 = false;  // the key is in the door
  bool ph13 = false;  // the handle is on the door
};

// The study.
class level1 : public Room {
 public:
  explicit level1(LevelHost& host);

  Progress progress;

 private:
  void addPanels();
  void addCupboardLock();

  void restoreScenery() override;
  void enterMainView();
  void enterWardrobe();
  void enterCupboard();
  void enterSpiderCorner();
  void enterViewFromStool();
  void enterBrokenStool();
  void enterDoor();
  void opendrfunx();  // lets the door be opened, if it is complete

  void iconTouched(int item) override;
  void goBack() override;

  int dummyObjMc = 0;  // the item whose icon was touched last
};

}  // namespace tarrow::study
