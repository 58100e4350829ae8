/*
 * Gives its rooms one set of bar, panel and lock settings, and joins an item's use spot to the
 * prop it sets going, taking the prop's frame as the record of whether that has happened.
 */
#include "levels/level3_5/PropRoom.h"

namespace tarrow {

PropRoom::PropRoom(LevelHost& host, int level, int items, Pose panelOpen)
    : Room(host,
           {.level = level,
            .items = items,
            .pickUpPrefix = "stobj",
            .backButton = "backbtn",
            .bar = {.clip = "inventorybox1", .nextBlocker = "nexthit", .prevBlocker = "prevhit"},
            .panels = {.clip = "panel#",
                       .open = panelOpen,
                       .away = Pose{.x = -775.95F, .y = 350.45F},
                       .backdrop = "stop_panel",
                       .slide = 500ms,
                       .openingDeselects = true,
                       .closingDeselects = true},
            .locks = {.gate = LockStyle::Gate::AtReward, .freezesWhenSolved = false}}) {}

void PropRoom::works(std::string_view spot, int item, std::string_view prop) {
  // Frame 1 is the prop at rest, so one standing on a later frame leaves no spot to touch.
  child(spot).setVisible(child(prop).frame() == 1);
  setsGoing(child(spot), item, child(prop));
}

void PropRoom::worksInView(std::string_view spot, int item, std::string_view prop) {
  // Frame 2 begins the movement, so the way back stays until the item is used.
  child(prop).onFrame(2, [this] { backButton().hide(); });
  works(spot, item, prop);
}

}  // namespace tarrow
