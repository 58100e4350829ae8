#pragma once

#include "levels/common/Room.h"

namespace tarrow::garage {

enum Item {
  Petrol = 1,
  Rod,
  Magnet,
  Rope,
  AxeHead,
  Saw,
  Broom,
  Axe,
  Tin,
  Water,
  Matches,
  FishingMagnet,
  DoorKey,
};

struct Progress {
  bool tyreVar1 = false;    // the tyre has fallen away from the magnet
  bool genVar1 = false;     // the generator has run, and its lamp is lit
  bool checkVar3 = false;   // the painting is aside and the fishing magnet is out of the window
  bool headVar2 = false;    // the magnet has been let down onto the axe head
  bool headVar3 = false;    // the axe head has been hauled up
  bool boxVar1 = false;     // the crate is split open
  bool checkVar6 = false;   // the key box is soaked in petrol
  bool checkVar7 = false;   // it has been set alight
  bool checkVar8 = false;   // it has been put out
  bool checkVar10 = false;  // it has cooled
  bool checkVar9 = false;   // the padlock is off the door
};

// The garage, the last room of the house.
class level9 : public Room {
 public:
  explicit level9(LevelHost& host);

  // Shows the back button again, unless the scene has none or an open panel keeps it away.
  void releaseBackButton();

  Progress progress;

 private:
  std::vector<UseRow> leaveObject();  // the use table

  void restoreScenery() override;
  // The frame of a picture of the line: 2 while the axe head hangs on it.
  int lineFrame() const;

  void enterPainting();
  void showWindow();
  void armHeadTap();
  void headtouchFun();  // a tap on the fishing line
  void enterTyre();
  void enterCrate();
  void enterKeyBox();
  void hittakekeys();  // the key box has cooled
  void gotonextkey();  // a cool key box leads to its key
  void enterDoor();
  void doorFun();  // the unlocked door leads out
  void enterMorning();
};

}  // namespace tarrow::garage
