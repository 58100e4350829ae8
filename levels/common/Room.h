#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/Bar.h"
#include "levels/common/ItemPanels.h"
#include "levels/common/LevelHost.h"
#include "levels/common/LockStyle.h"
#include "stage/Clip.h"

namespace tarrow {

// How one room's frame differs from the others'.
struct RoomPlan {
  int level;
  int items;                   // they are numbered from 1
  Touch input = Touch::Press;  // what hot spots, pick-ups, use spots and the bar answer to
  std::string pickUpPrefix = "object";
  std::string backButton = "back_btn";
  Touch backOn = Touch::Press;
  Time backDelay{};
  bool backOnMainView = false;  // the back button is not hidden there
  std::string inputBlocker;     // may be empty
  BarPlan bar;
  PanelStyle panels;
  LockStyle locks;
};

struct UsePolicy {
  // What a touch with the wrong item does.
  enum class Miss { Nothing, ClearsGlow, Deselects };

  Miss miss = Miss::Nothing;
  bool keepsItem = false;  // the item stays in the bar, though no longer selected
};

inline constexpr UsePolicy kAnyPressClearsGlow{.miss = UsePolicy::Miss::ClearsGlow};

// A level: scenes on a timeline, and the frame that all rooms share around them.
class Room : public Clip {
 public:
  LevelHost& host() { return host_; }
  const RoomPlan& plan() const { return plan_; }
  Bar& bar() { return bar_; }
  ItemPanels& panels() { return panels_; }

  // ---- Scenes

  std::string_view scene() const { return label(); }
  bool onMainView() const { return mainViews_.contains(scene()); }
  void goTo(std::string_view scene) { show(scene); }
  // Makes `spot` lead to a scene.
  void leadTo(Clip& spot, std::string scene);
  // Brings the scene's props and pick-ups up to date, as entering it does.
  void refreshScenery();
  Clip& backButton() { return child(plan_.backButton); }
  void blockInput() { child(plan_.inputBlocker).reveal(); }
  void unblockInput() { child(plan_.inputBlocker).hide(); }

  // ---- Items

  // Whether the item has been picked up, wherever it is now.
  bool taken(int item) const { return taken_.contains(item); }
  // Makes `clip` the item's pick-up, hidden if the item is taken.
  void offer(Clip& clip, int item);
  // Offers these items by the children of `holder` that bear their pick-up names.
  void offerIn(Clip& holder, const std::vector<int>& items);
  // Hides whatever bears the pick-up name of a taken item, at any depth in `clip`.
  void hideTakenIn(Clip& clip);
  // Takes the item into the bar.
  virtual void addfun(int item);

  // The selected item, or 0. It may have lost its glow and still be selected.
  int selected() const { return dummy; }
  bool armed(int item) const { return dummy == item && bar_.holds(item); }
  // Puts the selected item down, and its glow out.
  void deselect();

  // A use rule: a touch on `spot` while `item` is armed spends the item and runs `effect`.
  void acceptItem(Clip& spot, int item, Action effect, UsePolicy policy = {});
  // A use rule that takes the spot away and sends `prop` to its frame 2.
  void setsGoing(Clip& spot, int item, Clip& prop);
  // Gives a numbered spot its rule from the room's use table.
  void acceptItemsOn(Clip& spot);

  // ---- Classes of clips that need no more than one script

  void defineScript(std::string className, int frame, std::function<void(Clip&)> script);
  // Containers that offer these items on their open frame.
  void defineHolder(std::string className, int openFrame, std::vector<int> items);
  // Clips that hold a spot of the use table on one frame.
  void defineSpotHolder(std::string className, int frame, std::string spot);

  // ---- The end

  // Stores the result and leaves for the level complete page.
  void endLevel();

 protected:
  struct UseRow {
    int spot;  // the number that ends the spot's name
    int item;
    Action effect;
  };

  Room(LevelHost& host, RoomPlan plan);

  // A scene without a way back. The first one named starts the level.
  void mainView(std::string label, Action script);
  // A closer view, from which the back button leads to `parent`.
  void closeUp(std::string label, std::string parent, Action script = nullptr);
  // Makes the children `prefix`1, `prefix`2, ... lead to these scenes.
  void hotSpots(std::string_view prefix, const std::vector<std::string>& scenes);
  // Makes `spot` lead to a closer scene, such as a lock's, until the step there is done.
  void leadUntil(std::string_view spot, std::string scene, bool done);
  void setUseTable(std::vector<UseRow> rows, UsePolicy policy);

  // The script of a scene that only offers these items.
  Action offering(std::vector<int> items);

  // Brings the pictures of props up to date, on entering any scene and before its own script.
  // Neighbouring views show the same props, so this uses the three calls below, which pass over
  // a clip that the scene does not hold. The pick-ups of taken items are hidden after it.
  virtual void restoreScenery() {}
  void restore(std::string_view path, bool done, int frame);
  void hideOnce(std::string_view path, bool done);
  void showOnce(std::string_view path, bool done);

  // Selects the item and opens its panel, if it has one.
  virtual void iconTouched(int item);
  virtual void goBack();

 private:
  void startGame();

  LevelHost& host_;
  RoomPlan plan_;
  Bar bar_;
  ItemPanels panels_;
  std::set<std::string, std::less<>> mainViews_;
  std::vector<UseRow> useTable_;
  UsePolicy useTablePolicy_;

  bool gameStart = false;              // the clock has been started and the bar set up
  std::vector<std::string> backArray;  // the scenes to go back to, the next one last
  std::set<int> taken_;
  int dummy = 0;  // the selected item
};

}  // namespace tarrow
