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

  static constexpr Pose kPanelOpen{.x = 529.45F, .y = 353.9F};
  static constexpr Pose kPanelAway{.x = -850.55F, .y = 353.9F};

  UseTableRoom(LevelHost& host, int level, int items);

  // The main view "bg1": its hot spots lead to the scenes of `zoomarr`.
  void mainView(std::vector<std::string> zoomarr, Action script = nullptr);
  void setRows(const std::vector<Row>& rows);
  // The panel `panel<number>_mc` with its button `close<number>`.
  void addPanel(int number, int item, Action closed, Pose open = kPanelOpen,
                Pose away = kPanelAway);
  // The panel of a clue, of class `className`: a touch on `spot` sets `seen` and shows the clue on
  // frame 2, as the item's icon does from the panel's close on.
  void addCluePanel(int number, int item, std::string className, std::string spot, bool& seen,
                    Pose open = kPanelOpen, Pose away = kPanelAway);
  // Wires a scene's use spot, which is there until it has been used.
  void useSpot(std::string_view spot, bool used);
  // Makes `spot` lead to a closer scene until the step behind it is done.
  void subScene(std::string_view spot, std::string scene, bool done);
  void defineDialLock(std::string className, std::vector<int> combination, const bool& gate,
                      Action reward);
  // Hides the pick-ups of taken items, whether they lie in the scene itself or in one of its props.
  void hideTakenPickUps();
};

}  // namespace tarrow
