/*
 * Wires a room as a graph of scenes: the constructor registers clips, panels and locks, then ties
 * scene names to the scene behind them and to the code that runs on entry. The enter methods arm
 * touches, tilts and item uses, and several return early when a flag in `progress` shows the work
 * is done. Those flags are the shared state: handlers and puzzles set them, and restoreScenery
 * turns them back into frames. Clips act by frame number, so the numbers here must agree with
 * those in the clip classes.
 */
#include "levels/level1_6/level6/level6.h"

#include "levels/common/DialLock.h"
#include "levels/common/Gestures.h"
#include "levels/level1_6/level6/BedroomClips.h"
#include "levels/level1_6/level6/PanelContents.h"
#include "levels/level1_6/level6/Rub.h"
#include "levels/level1_6/level6/Sockets.h"

namespace tarrow::bedroom {
namespace {

// onceRubbed starts a new count at each call, so moves from an earlier visit do not carry over.
constexpr int kMovesToCleanClock = 11;

// Static lifetime matters for both props, because the handlers made in acceptItems refer back to
// them.
constexpr Sockets kMusicBox{
    .clip = "bbox_mc",
    .sockets = {{{Bell, &Progress::ph8}, {Acorn, &Progress::ph9}, {Butterfly, &Progress::ph10}}},
    .complete = &Progress::ph11};
constexpr Sockets kSeaPicture{
    .clip = "frame_mc",
    .sockets = {{{Moon, &Progress::ph12}, {Cloud, &Progress::ph13}, {Star, &Progress::ph14}}},
    .complete = &Progress::ph15};

// `items` matches the last Item, Knife, which is 17, so adding an item changes both.
RoomPlan bedroomPlan() {
  return {.level = 6,
          .items = 17,
          .backOn = Touch::Click,
          .backDelay = 100ms,
          .bar = {.slots = 15, .pages = 3},
          .panels = {.open = {.x = 538.05F, .y = 350.45F}, .backdrop = "panel_mc"},
          .locks = {.deafFor = 300ms}};
}

}  // namespace

level6::level6(LevelHost& host) : Room(host, bedroomPlan()) {
  defineBedroomClips(*this);
  definePanelContents(*this);
  // Frame 30 is also where restoreScenery puts the clock once ph7 is set, so the Acorn can still
  // be had on a later visit.
  defineHolder("Clock", 30, {Acorn});
  defineHolder("MusicBox", 2, {HeartKey});
  defineHolder("TableDrawer", 2, {Glue});
  defineHolder("Cupboard", 2, {Jeans});
  defineHolder("TileHolder", 2, {Moon});
  addPanels();
  addPuzzles();

  mainView("pg1", [this] { enterMainView(); });
  closeUp("s1", "pg1", [this] { enterBoot(); });
  closeUp("s2", "pg1", [this] { enterTrunk(); });
  closeUp("s3", "pg1", [this] { leadUntil("hits1", "s4", progress.ph4); });
  closeUp("s4", "s3");  // the bureau's dials
  closeUp("s5", "pg1", [this] { enterTelephone(); });
  closeUp("s6", "pg1", offering({Bell}));
  closeUp("s7", "pg1", [this] { enterClock(); });
  closeUp("s9", "pg1", [this] { kMusicBox.acceptItems(*this); });
  closeUp("s10", "pg1", [this] { opensWith("table_mc.key_drw", HeartKey); });
  closeUp("s11", "pg1", [this] { enterWritingTable(); });
  closeUp("s12", "pg1", [this] { opensWith("sofa_mc", Knife); });
  closeUp("s15", "pg1", [this] { kSeaPicture.acceptItems(*this); });
  closeUp("s16", "pg1", [this] { enterCupboard(); });
  closeUp("s17", "s16");  // the cupboard's dials
  closeUp("s18", "s19", [this] { enterDoorLock(); });
  closeUp("s19", "pg1", [this] { leadTo(child("hit_dr"), "s18"); });
  closeUp("s20", "pg1");  // the fan
  closeUp("s21", "pg1", offering({Butterfly}));
  onFrame("end", [this] { endLevel(); });
}

void level6::addPanels() {
  // Each icon frame is the one at which CarpetBag reaches that flag: 3 for ph19 and 7 for ph22.
  // The knife and the jeans pair up with their classes in the same way.
  panels().add({.number = 1,
                .item = Bag,
                .icon = {{&progress.ph19, 3}, {&progress.ph22, 7}},
                .contents = {Label}});
  panels().add({.number = 2, .item = Label, .seen = &progress.h3});
  panels().add({.number = 3,
                .item = KnifeCase,
                .icon = {{&progress.ph23, 2}, {&progress.ph24, 6}, {&progress.ph25, 7}},
                .contents = {Knife}});
  panels().add({.number = 4,
                .item = Jeans,
                .icon = {{&progress.ph27, 2}, {&progress.ph28, 3}},
                .contents = {DoorKey}});
  panels().add({.number = 5, .item = TileCase, .icon = {{&progress.ph30, 3}}, .contents = {Moon}});
}

// A number dial's target is its digit plus one, with 0 counted as 10: 3 4 6 0 becomes 4, 5, 7, 11,
// and 8 0 4 becomes 9, 11, 5.
void level6::addPuzzles() {
  // The bureau: 3 4 6 0, from the luggage label.
  defineDialLock(*this, "lev4_puz1", {"s", {4, 5, 7, 11}, {&progress.h3}}, [this] {
    // Set before goTo, because entering s3 reads ph4 to decide whether the spot still leads to the
    // dials.
    progress.ph4 = true;
    bar().remove(Label);
    goTo("s3");
  });
  // The cupboard: 8 0 4, from the sails in the sea picture.
  defineDialLock(*this, "lev4_puz2", {"s", {9, 11, 5}, {&progress.ph15}}, [this] {
    progress.ph5 = true;
    goTo("s16");
  });
  // The tile board, whose tiles are dials of two faces.
  const std::vector tiles{1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 1, 1, 1, 1, 1};
  defineDialLock(*this, "lev4_puz3", {"s", tiles}, [this] {
    progress.ph30 = true;
    // Frame 2 is the one at which TileHolder gives the Moon.
    child("panel5_mc.holder").show(2);
  });
}

void level6::restoreScenery() {
  restore("sho_mc", progress.ph1, 4);
  restore("obj4", progress.ph1, 4);  // the boots on the main view
  restore("box_mc", progress.ph2, 4);
  restore("berow_mc.drw1", progress.ph4, 2);
  restore("cup_mc", progress.ph5, 2);
  restore("drw_mc", progress.ph16, 2);
  // Waits for ph18, not for ph6, which enterTelephone sets as soon as the fall starts.
  restore("phone_mc", progress.ph18, 5);
  restore("table_mc.key_drw", progress.ph20, 3);
  restore("berow_mc.key_drw", progress.ph20, 3);  // the same drawer on the main view
  restore("sofa_mc", progress.ph21, 4);
  restore("fan_mc", progress.ph26, 4);
  restore("clock_mc", progress.ph7, 30);
  kMusicBox.restore(*this);
  kSeaPicture.restore(*this);
}

void level6::enterMainView() {
  panels().showBackdrop(false);
  child("invent_mc").hide();
  child("name_txt").hide();
  // The dial scenes s4 and s17 and the lock s18 are not listed, as they are reached through s3,
  // s16 and s19.
  hotSpots("hit",
           {"s1", "s2", "s3", "s5", "s7", "s9", "s10", "s11", "s12", "s15", "s16", "s19", "s20"});
}

void level6::enterBoot() {
  if (progress.ph1) return;
  Clip& boot = child("sho_mc");
  boot.onPress([this, &boot] {
    // Without this, another press while the boot tips would send it back to frame 2.
    boot.unwire();
    backButton().hide();
    boot.show(2);
  });
}

void level6::enterTrunk() {
  acceptItem(child("box_mc"), TrunkKey, [this] {
    backButton().hide();
    child("box_mc").show(2);
  });
}

// The telephone listens only while it shows, so a tilt elsewhere leaves it waiting.
void level6::enterTelephone() {
  if (progress.ph6) return;
  Clip& telephone = child("phone_mc");
  // Both bounds are exclusive: a tilt of -0.6 counts, while -0.5 and -0.7 do not.
  onceTilted(
      telephone, [](double x) { return x > -0.7 && x < -0.5; },
      [this, &telephone] {
        progress.ph6 = true;
        telephone.show(2);
      });
}

void level6::enterClock() {
  if (progress.ph7) return;
  Clip& clock = child("clock_mc");
  onceRubbed(clock, kMovesToCleanClock, [this, &clock] {
    // Set as the animation starts, so a player who leaves before it ends finds the clock at frame
    // 30, not unrubbed.
    progress.ph7 = true;
    clock.playFrom(2);
  });
}

void level6::enterWritingTable() {
  // Comes before the check, so the case can still be taken on a visit after the drawer was opened.
  offerIn(*this, {KnifeCase});
  if (progress.ph16) return;
  onPress("drw_mc.hit_mc", [this] {
    progress.ph16 = true;
    child("drw_mc").show(2);
  });
}

void level6::enterCupboard() {
  offerIn(*this, {Blade});
  leadUntil("hits2", "s17", progress.ph5);
}

void level6::enterDoorLock() {
  acceptItem(
      child("door_mc.hit_mv"), DoorKey,
      [this] {
        backButton().hide();
        child("door_mc").show(2);
        // The pause lets the open door be seen before "end", whose frame handler finishes the
        // level.
        after(400ms, [this] { goTo("end"); });
      },
      kAnyPressClearsGlow);
}

// Starts the prop at frame 2 and sets no flag; restoreScenery relies on ph20 for the drawer and
// ph21 for the sofa.
void level6::opensWith(std::string_view path, Item item) {
  Clip& prop = child(path);
  acceptItem(
      prop, item, [&prop] { prop.show(2); }, kAnyPressClearsGlow);
}

}  // namespace tarrow::bedroom
