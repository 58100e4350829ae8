#pragma once

#include <vector>

#include "levels/level3_5/PropRoom.h"

namespace tarrow::laundry {

enum Item {
  Knife = 1,
  MoonKey,
  DoorKey,
  Brush,
  Crank,
  Scissors,
  Sampler,
  Bucket,
  LeftTicket,
  ValveWheel,
  RightTicket,
  Pole,
  MoonBox,
  Bag,
  Soap,  // nothing in the room offers it
};

struct Progress {
  bool a1 = false;   // the tile picture is whole, and shows its digits
  bool a2 = false;   // the linen press's dials are solved
  bool a3 = false;   // the mangle has let go of the pole
  bool a4 = false;   // the mat lies flat
  bool a5 = false;   // the soap basket is down
  bool a6 = false;   // the bucket is tipped out
  bool a7 = false;   // the washboard is scrubbed clean
  bool a8 = false;   // the bag's stitches are cut
  bool a9 = false;   // the bag is open
  bool a10 = false;  // the ticket's left half has been looked at
  bool a11 = false;  // and its right half
  bool a12 = false;  // the blue drawer's dials are solved
  bool a13 = false;  // the moon box shows its dials
  bool a14 = false;  // the moon box is open
  bool a16 = false;  // the moon key has opened the linen press's other door
  bool a17 = false;  // the sampler has been looked at
  bool a18 = false;  // the red drawer's dials are solved
  bool a19 = false;  // the copper's steam is let off
  bool a20 = false;  // its lid is up
  bool a21 = false;  // its stick has fished out the door's key
  bool a22 = false;  // the door is open
  bool a23 = false;  // the mat is free of its ropes
  bool a24 = false;  // it is unrolled by a third
  bool a25 = false;  // and by two thirds
  bool vi1 = false;  // the mat's left rope is cut
  bool vi2 = false;  // and its right rope
};

// The laundry cellar.
class level5 : public PropRoom {
 public:
  explicit level5(LevelHost& host);

  Progress progress;

 private:
  void addPanels();
  void addLocks();

  void restoreScenery() override;
  void restorePicture();
  void restoreMat();

  void enterMainView();
  void enterLinenPress();
  void enterDoor();

  void iconTouched(int item) override;
  void moveKnife();
  void cutRope(bool& cut, Time delay, Time untilLoose);
  void knifefn();  // frees the mat, if both ropes are cut

  std::vector<int> randarr;  // the picture's tiles, as they last lay on the main view
};

}  // namespace tarrow::laundry
