#pragma once

#include <array>

#include "levels/common/Room.h"

namespace tarrow::conservatory {

enum Item {
  Magnifier = 1,
  SeedPacket,
  PeacockTile,
  TinKey,
  Caddy,
  Case,
  Casket,
  Tin,
  PrizeCard,
  DoorKey,
  // The twelve specimens.
  Scallop,
  Dragonfly,
  Feather,
  Snail,
  Seahorse,
  Starfish,
  Toadstool,
  PineCone,
  Moth,
  Egg,
  Butterfly,
  Beetle,
};

struct Progress {
  bool a15 = false;     // the seed packet has been looked at
  bool open1 = false;   // the magnifier lies over the packet's small print
  bool open2 = false;   // the bench's drawer is open
  bool open4 = false;   // the hydrangea stands on its saucer
  bool open10 = false;  // the peacock has its lost tile
  bool open11 = false;  // the specimen case is full
  bool open12 = false;  // the blue box is open
  bool open13 = false;  // the cabinet is open
  bool open15 = false;  // the caddy is open
  bool open16 = false;  // the casket is open
  bool open18 = false;  // the garden doors are open
  bool pr1 = false;     // the blue box's number lock is solved
  bool pr2 = false;     // the drawer's lock is solved
  bool pr3 = false;     // the blue box's colour board is solved
  bool pr4 = false;     // the peacock is in order
  bool t2 = false;      // the tin's lid is wound back
  bool t5 = false;      // one of the fanlight's panes has shown its digit

  std::array<bool, 4> paneTurned{};  // from left to right
};

// The conservatory.
class level4 : public Room {
 public:
  explicit level4(LevelHost& host);

  // The garden doors stand open: the level ends as soon as the main view shows.
  void doorsOpened();

  Progress progress;

 private:
  void addPanels();
  void addDialLocks();

  void restoreScenery() override;
  void restoreBlueBox();
  void restoreCabinet(const std::string& door);
  void restorePanes(const std::string& fanlight);
  void enterMainView();
  void enterBlueBox();
  void enterGardenDoors();
  void walkOut();
};

}  // namespace tarrow::conservatory
