#pragma once

#include "levels/common/Room.h"

namespace tarrow::bedroom {

enum Item {
  TrunkKey = 1,
  Bag,
  Label,
  KnifeCase,
  Jeans,
  Acorn,
  Bell,
  Butterfly,
  Blade,
  Glue,
  HeartKey,
  DoorKey,
  Moon,
  Cloud,
  Star,
  TileCase,
  Knife,
};

struct Progress {
  bool h3 = false;    // the luggage label has been read
  bool ph1 = false;   // the boot is tipped over
  bool ph2 = false;   // the trunk is open
  bool ph4 = false;   // the bureau's dials are solved
  bool ph5 = false;   // the cupboard's dials are solved
  bool ph6 = false;   // the telephone has begun to fall
  bool ph7 = false;   // the clock has been rubbed
  bool ph8 = false;   // the bell is in the music box
  bool ph9 = false;   // the acorn is in the music box
  bool ph10 = false;  // the butterfly is in the music box
  bool ph11 = false;  // the music box is open
  bool ph12 = false;  // the moon is in the sea picture
  bool ph13 = false;  // the cloud is in the sea picture
  bool ph14 = false;  // the star is in the sea picture
  bool ph15 = false;  // the sea picture shows its three boats
  bool ph16 = false;  // the writing table's drawer is open
  bool ph18 = false;  // the telephone lies on the floor
  bool ph19 = false;  // the bag is open
  bool ph20 = false;  // the bedside drawer is open
  bool ph21 = false;  // the sofa is cut open
  bool ph22 = false;  // the bag is tipped out
  bool ph23 = false;  // the blade is in the knife's case
  bool ph24 = false;  // the broken ends are glued
  bool ph25 = false;  // the knife is whole
  bool ph26 = false;  // the fan has thrown the butterfly off
  bool ph27 = false;  // the jeans are unfolded
  bool ph28 = false;  // their pocket is unbuttoned
  bool ph30 = false;  // the tile board is solved
  bool ph31 = false;  // the view has followed the butterfly down
};

// The bedroom.
class level6 : public Room {
 public:
  explicit level6(LevelHost& host);

  Progress progress;

 private:
  void addPanels();
  void addPuzzles();

  void restoreScenery() override;
  void enterMainView();
  void enterBoot();
  void enterTrunk();
  void enterTelephone();
  void enterClock();
  void enterWritingTable();
  void enterCupboard();
  void enterDoorLock();
  // Makes `item` start the steps of the prop at `path`.
  void opensWith(std::string_view path, Item item);
};

}  // namespace tarrow::bedroom
