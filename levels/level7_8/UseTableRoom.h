#pragma once

#include <string>
#include <vector>

#include "levels/common/Room.h"

namespace tarrow {

// The frame of the gallery and the den, which differ in their tables.
class UseTableRoom : public Room {
 public:
  // The end clip's last frame: stores the result, and 400 ms later leaves the level.
  void escape();

 protected:
  // Using `item` on the spot `hitobj<spot>` sets `done` and sends `clip` to `frame`.
  struct Row {
    int item;
    int spot;
    bool& done;
    std::string clip;
    int frame;
    bool blocksInput;
    std::string hides;  // the spot's path, if it would otherwise stay
  };

  UseTableRoom(LevelHost& host, int level, int items);

  // The main view "bg1": its hot spots lead to the scenes of `zoomarr`.
  void mainView(std::vector<std::string> zoomarr);
  void setRows(const std::vector<Row>& rows);
  // The panel of a clue, of class `className`: a touch on `spot` sets `seen` and shows the clue on
  // frame 2, as the item's icon does from the panel's close on.
  void addCluePanel(ItemPanel panel, std::string className, std::string spot, bool& seen);
  // Wires a scene's use spot, which is there until it has been used.
  void useSpot(std::string_view spot, bool used);
};

}  // namespace tarrow
