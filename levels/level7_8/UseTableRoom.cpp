/*
 * Holds the room settings, main view, use table, clue panels and ending for levels played by using
 * items on spots. A level describes its uses as rows, and setRows turns each into an action that
 * sets a progress flag and moves a clip. The flags are held by reference, so they must live as
 * long as the room's scripts.
 */
#include "levels/level7_8/UseTableRoom.h"

namespace tarrow {

UseTableRoom::UseTableRoom(LevelHost& host, int level, int items)
    : Room(host, {.level = level,
                  .items = items,
                  .backButton = "backbtn",
                  .inputBlocker = "stop_mc",
                  .panels = {.open = {.x = 529.45F, .y = 353.9F},
                             .away = Pose{.x = -850.55F, .y = 353.9F},
                             .backdrop = "panel_stop",
                             .closeOn = Touch::Click,
                             .slide = 1s,
                             .openingDeselects = true,
                             .closingDeselects = true},
                  .locks = {.deafFor = 300ms, .rewardDelay = 300ms}}) {}

void UseTableRoom::escape() {
  backButton().hide();
  host().hideOptions();
  host().scoreFunc(plan().level);
  host().incFunc();
  after(400ms, [this] { host().leaveFor(LevelHost::Page::LevelComplete); });
}

void UseTableRoom::mainView(std::vector<std::string> zoomarr) {
  Room::mainView("bg1", [this, zoomarr = std::move(zoomarr)] {
    unblockInput();
    hotSpots("hit", zoomarr);
  });
}

void UseTableRoom::setRows(const std::vector<Row>& rows) {
  std::vector<UseRow> table;
  for (const Row& row : rows) {
    // Copying the row copies its strings, but done still refers to the level's own flag. The flag
    // is set before the clip moves, so a script on the new frame finds it true.
    table.push_back({row.spot, row.item, [this, row] {
                       row.done = true;
                       if (row.blocksInput) blockInput();
                       if (!row.hides.empty()) child(row.hides).hide();
                       child(row.clip).show(row.frame);
                     }});
  }
  setUseTable(std::move(table), {.miss = UsePolicy::Miss::Deselects});
}

void UseTableRoom::addCluePanel(ItemPanel panel, std::string className, std::string spot,
                                bool& seen) {
  defineScript(std::move(className), 1, [spot = std::move(spot), &seen](Clip& clue) {
    clue.onPress(spot, [&clue, &seen] {
      seen = true;
      clue.show(2);
    });
  });
  // Replaces an icon that the caller put in the panel.
  panel.icon = {{&seen, 2}};
  panels().add(std::move(panel));
}

void UseTableRoom::useSpot(std::string_view spot, bool used) {
  acceptItemsOn(child(spot));
  hideOnce(spot, used);
}

}  // namespace tarrow
