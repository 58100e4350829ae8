#pragma once

#include <array>

#include "levels/level3_5/PropRoom.h"

namespace tarrow::gamesroom {

enum Item {
  FanKnob = 1,
  DoorKey,
  DrawerKey,
  Iron,
  ChessBox,
  PaintBox,
  CrossCase,
  Cards,
  BrokenPump,
  FlatBall,
  Ball,
  Knife,
  GlassCutter,
  Scissors,
  BrickBag,
  Pump,
  PumpHandle,
  Parcel,
  CreasedShirt,
  IronedShirt,
};

struct Progress {
  bool a1 = false;   // the key cabinet's glass is cut
  bool a2 = false;   // the middle drawer is unlocked
  bool a4 = false;   // the sofa's seam is cut
  bool a5 = false;   // the ball is in the net, and the scoreboard shows its signs
  bool a6 = false;   // the drawer with the signs is solved
  bool a7 = false;   // the drawer with the digits is solved
  bool a8 = false;   // the pump is joined to the flat ball
  bool a9 = false;   // the cover is off the case of crosses
  bool a10 = false;  // the crosses are solved
  bool a11 = false;  // the ball is pumped up
  bool a12 = false;  // the paint box is solved
  bool a13 = false;  // the pump has its handle
  bool a14 = false;  // the pump is unbuckled from its crate
  bool a15 = false;  // the strap is off the chess box
  bool a16 = false;  // the chess box is solved
  bool a17 = false;  // the fan has thrown the knife down on the sofa
  bool a18 = false;  // the parcel is cut open
  bool a19 = false;  // the iron is on the ironing table
  bool a20 = false;  // the shirt is on the ironing table
  bool a21 = false;  // the iron is switched on
  bool a27 = false;  // the shirt is ironed
  bool a28 = false;  // the door is open
  bool a29 = false;  // the cards have been looked at
  bool a30 = false;  // the chess box shows its dials
  bool a31 = false;  // the ironed shirt has been looked at
  bool b7 = false;   // the bricks are tipped into their tray

  bool paintBoxUncovered = false;  // the paint box shows its dials
  std::array<bool, 9> d{};         // the brick board's places, from the first: filled
};

// The games room.
class level3 : public PropRoom {
 public:
  explicit level3(LevelHost& host);

  Progress progress;

 private:
  void addScenes();
  void addDrawerLocks();

  void restoreScenery() override;
  void restoreDrawers();

  void enterDoor();

  void iconTouched(int item) override;
  void throwBall();
};

}  // namespace tarrow::gamesroom
