#include "levels/level9/CombinePanels.h"

#include "levels/common/RoomClip.h"

namespace tarrow::garage {
namespace {

constexpr int kComplete = 3;  // the frame of a panel's work when nothing is left to do

struct Recipe {
  Item source;
  Item made;
  const char* panel;
  const char* work;  // the clip in the panel that shows how far it has come
  Point open;
};

constexpr Recipe kRecipes[] = {
    {Rod, FishingMagnet, "irm_mc", "rodjoin_mc", {530.2F, 274.7F}},
    {Broom, Axe, "gbh_mc", "headjoin_mc", {530.2F, 274.7F}},
    {Tin, Matches, "firepan_mc", "firebox", {408.1F, 293.9F}},
};

// A touch lifts the tin's lid. The spot then goes, so that a touch on the matches takes them.
struct TinPanel : RoomClip<level9> {
  explicit TinPanel(level9& garage) : RoomClip(garage) {
    onFrame(1, [this] { onPress("fireHit", [this] { fireopenFun(); }); });
  }

  // Lifts the lid.
  void fireopenFun() {
    child("fireHit").hide();
    child("firebox").playFrom(2);
  }
};

ItemPanel panelFor(level9& room, const Recipe& recipe) {
  // Work that is finished while the panel slides out has given nothing yet, so the source stays
  // for one more opening.
  ItemPanel panel{.item = recipe.source,
                  .contents = {recipe.made},
                  .clip = recipe.panel,
                  .open = Pose{.x = recipe.open.x, .y = recipe.open.y, .scale = 0.8F}};
  panel.opened = [&room] {
    room.blockInput();
    room.backButton().hide();
  };
  panel.arrived = [&room] { room.unblockInput(); };
  panel.leaving = [&room, &recipe] {
    const Clip& work = room.child(recipe.panel).child(recipe.work);
    if (work.frame() == kComplete) room.addfun(recipe.made);
  };
  panel.gone = [&room] { room.releaseBackButton(); };
  return panel;
}

}  // namespace

void addCombinePanels(level9& room) {
  room.defineClass<TinPanel>("TinPanel", room);
  for (const Recipe& recipe : kRecipes) room.panels().add(panelFor(room, recipe));
}

}  // namespace tarrow::garage
